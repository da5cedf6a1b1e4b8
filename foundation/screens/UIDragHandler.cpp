/*
 * Reduces the element's pointer events to one flag.
 */
#include "foundation/screens/UIDragHandler.h"

namespace Game::UI {

void UIDragHandler::OnPointerDown(const engine::PointerEventData&) {
    isDown = true;
}

void UIDragHandler::OnPointerUp(const engine::PointerEventData&) {
    isDown = false;
}

void UIDragHandler::OnPointerExit(const engine::PointerEventData&) {
    isDown = false;
}

// A release may not reach a disabled component, so the press ends here.
void UIDragHandler::OnDisable() {
    isDown = false;
}

}  // namespace Game::UI
