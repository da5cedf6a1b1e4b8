#pragma once

// Whether a pointer is held on this element: set by a press, cleared by the release, by the pointer
// leaving the element while still held, and by disabling the component.

#include "engine/core/Component.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/PointerHandlers.h"

namespace Game::UI {

class UIDragHandler final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler {
public:
    // Nothing of it is authored.
    static void DescribeFields(engine::FieldTable<UIDragHandler>&) {}

    // A pointer went down on the element and has neither been lifted nor left it.
    bool isDown = false;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

protected:
    void OnDisable() override;
};

}  // namespace Game::UI
