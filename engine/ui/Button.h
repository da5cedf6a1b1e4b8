#pragma once

// A push button: a click, when the button is interactable, calls the listeners set in content (in list
// order), then raises OnClick to the listeners code added. Press() does both from code, interactable or
// not, as if the button were pressed; code may also raise OnClick alone.

#include <utility>

#include "engine/core/ContentEvent.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(FieldTable<Button>& table);

    UIEvent<>& OnClick() { return onClick; }
    const UIEvent<>& OnClick() const { return onClick; }

    // The click's listeners as content sets them ("onClick").
    const ContentEvent& AuthoredClick() const { return authoredClick; }
    void SetAuthoredClick(ContentEvent listeners) { authoredClick = std::move(listeners); }

    void Press();
    void OnPointerClick(const PointerEventData& data) override;

private:
    ContentEvent authoredClick;
    UIEvent<> onClick;
};

}  // namespace engine
