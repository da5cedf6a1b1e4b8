#pragma once

// Marks the camera as blocked while the pointer is over this element.

#include "engine/core/Component.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/screens/ICameraBlocker.h"

namespace Game::UI {

class UIElementCameraBlocker final : public engine::Component,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerExitHandler {
public:
    // Nothing of it is authored.
    static void DescribeFields(engine::FieldTable<UIElementCameraBlocker>&) {}

    // The application's ICameraBlocker.
    void Construct(ICameraBlocker& blocker) { _blocker = &blocker; }

    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

private:
    ICameraBlocker& Blocker() const;

    // An application-scope service, alive for the whole run.
    ICameraBlocker* _blocker = nullptr;
};

}  // namespace Game::UI
