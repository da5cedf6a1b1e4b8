/*
 * Passes pointer enter and exit to the ICameraBlocker as true and false. Construct has to come
 * before the first such event, since a missing blocker throws there and not at start.
 */
#include "foundation/screens/UIElementCameraBlocker.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Game::UI {

void UIElementCameraBlocker::OnPointerEnter(const engine::PointerEventData&) {
    Blocker().SetIsBlocked(true);
}

void UIElementCameraBlocker::OnPointerExit(const engine::PointerEventData&) {
    Blocker().SetIsBlocked(false);
}

ICameraBlocker& UIElementCameraBlocker::Blocker() const {
    if (!_blocker) {
        throw std::logic_error("UIElementCameraBlocker on '" + GetGameObject().Path() +
                               "' was never given its ICameraBlocker");
    }
    return *_blocker;
}

}  // namespace Game::UI
