#pragma once

// A push button: a click raises OnClick when the button is interactable. Code may raise OnClick
// itself, interactable or not, as if the button were pressed.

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

    void OnPointerClick(const PointerEventData& data) override;

private:
    UIEvent<> onClick;
};

}  // namespace engine
