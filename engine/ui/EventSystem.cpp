/*
 * Runs a small state machine per pointer, kept in the pointers map between frames. OnEarlyUpdate
 * feeds it touches and then the hovering mouse; each is located by a raycast, its hover chain is
 * updated, and the touch phase leads to Press, Drag or Release. Press fixes the targets that later
 * frames use, and Release resets them. Handlers run in the middle of these steps, so state is
 * written before the calls that should see it, and targets are read again through their Ref.
 */
#include "engine/ui/EventSystem.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

using event_dispatch::Execute;
using event_dispatch::FindHandlerObject;
using event_dispatch::HasEnabledHandler;

// One object receives the whole drag, so a node with any of the three handlers qualifies. An event
// it has no handler for goes nowhere, rather than on to an ancestor.
GameObject* FindDragObject(GameObject* start) {
    for (GameObject* node = start; node; node = node->Parent()) {
        if (HasEnabledHandler<IBeginDragHandler>(*node) || HasEnabledHandler<IDragHandler>(*node) ||
            HasEnabledHandler<IEndDragHandler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

std::vector<GameObject*> ChainFromRoot(GameObject* leaf) {
    std::vector<GameObject*> chain;
    // A null leaf gives an empty chain, which makes UpdateHover exit everything when the pointer
    // is over nothing.
    for (GameObject* node = leaf; node; node = node->Parent()) chain.insert(chain.begin(), node);
    return chain;
}

}  // namespace

// The registration hands pathResolver to the Input, so pathResolver must stay declared before it:
// members are built in declaration order.
EventSystem::EventSystem(Services& services, Input& input)
    : services(services),
      input(input),
      uiRaycaster(services),
      pathResolver(services),
      pathResolverRegistration(input.AddPathResolver(pathResolver)),
      screenSize(Canvas::defaultReferenceSize) {}

EventSystem::~EventSystem() {
    pathResolverRegistration->Dispose();
}

void EventSystem::SetScreenSize(Vector2 pixels) {
    // Written as a negated test so that a NaN side is refused too.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f)) {
        std::ostringstream message;
        message << "EventSystem::SetScreenSize: the size must be positive, not " << pixels;
        throw std::invalid_argument(message.str());
    }
    screenSize = pixels;
    for (Canvas* canvas : services.FindObjectsOfType<Canvas>(true)) canvas->SetScreenSize(pixels);
}

std::optional<PointerHit> EventSystem::RaycastAt(Vector2 screenPoint) const {
    if (Graphic* graphic = uiRaycaster.TopmostAt(screenPoint)) {
        PointerHit hit;
        hit.object = &graphic->GetGameObject();
        hit.isUI = true;
        return hit;
    }
    if (raycaster3D) return raycaster3D->Raycast(screenPoint);
    return std::nullopt;
}

GameObject* EventSystem::EnteredObject(int pointerId) const {
    const auto found = pointers.find(pointerId);
    if (found == pointers.end() || found->second.hovered.empty()) return nullptr;
    // The chain runs from the root down, so its last entry is the deepest object.
    return found->second.hovered.back().Get();
}

bool EventSystem::IsDragging(int pointerId) const {
    const auto found = pointers.find(pointerId);
    return found != pointers.end() && found->second.dragging;
}

void EventSystem::OnEarlyUpdate() {
    // Run too early, this would handle touches the Input has not yet updated for the frame; the
    // throw exposes a wrong registration order.
    if (input.FedFrame() != services.GetTime().FrameCount()) {
        throw std::logic_error(
            "EventSystem: the Input has not taken in this frame; register the EventSystem after it");
    }
    for (const Touch& touch : input.Touches()) ProcessTouch(touch);
    // The mouse shares pointerFingerId with its touch, so while that touch exists ProcessTouch has
    // already handled the pointer this frame.
    if (input.HasHoveringPointer() && !input.FindTouch(Input::pointerFingerId)) ProcessHoveringPointer();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    PointerState& state = pointers[touch.fingerId];
    state.pointerId = touch.fingerId;
    // Locating and hovering come before the phase, so an object hears enter before down and every
    // handler gets this frame's hit.
    Locate(state, touch.position, touch.deltaPosition);
    UpdateHover(state);
    switch (touch.phase) {
        case TouchPhase::Began:
            Press(state);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Drag(state);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            // Movement in the last frame still counts: a finger that jumps 12 pixels as it lifts
            // starts a drag here, and so does not click.
            Drag(state);
            Release(state, touch.phase == TouchPhase::Ended);
            // A mouse remains over the object after its button is released. Keeping its state
            // avoids an exit now and a false enter on the next frame.
            const bool mouseStays = touch.fingerId == Input::pointerFingerId && input.HasHoveringPointer();
            if (!mouseStays) {
                ClearHover(state);
                // Ends the life of state, so nothing may use that reference afterwards.
                pointers.erase(touch.fingerId);
            }
            break;
        }
    }
}

void EventSystem::ProcessHoveringPointer() {
    // Must be read before operator[] creates the entry. A mouse first seen at (300, 200) then
    // reports no movement, instead of a jump from the default position.
    const bool known = pointers.contains(Input::pointerFingerId);
    PointerState& state = pointers[Input::pointerFingerId];
    state.pointerId = Input::pointerFingerId;
    const Vector2 position = input.PointerPosition();
    Locate(state, position, known ? position - state.position : Vector2::zero);
    UpdateHover(state);
}

void EventSystem::Locate(PointerState& state, Vector2 position, Vector2 delta) const {
    state.position = position;
    state.delta = delta;
    state.hit = RaycastAt(position).value_or(PointerHit{});
}

void EventSystem::UpdateHover(PointerState& state) const {
    const std::vector<GameObject*> chain = ChainFromRoot(state.hit.object);
    const std::vector<Ref<GameObject>> old = state.hovered;
    // Counts the ancestors both chains share, which hear nothing. Moving from root/A/B to root/A/C
    // gives 2: B gets an exit and C an enter.
    std::size_t common = 0;
    while (common < old.size() && common < chain.size() && old[common].Get() == chain[common]) ++common;
    // Replaced before any handler runs, so exit handlers already see the new object as entered;
    // the old chain was copied for the loop below.
    state.hovered.assign(chain.begin(), chain.end());
    // Testing before decrementing visits size - 1 down to common without wrapping the unsigned
    // index below zero.
    for (std::size_t i = old.size(); i-- > common;) {
        Execute<IPointerExitHandler>(old[i].Get(),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(DataOf(state)); });
    }
    for (std::size_t i = common; i < chain.size(); ++i) {
        Execute<IPointerEnterHandler>(chain[i],
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(DataOf(state)); });
    }
}

void EventSystem::ClearHover(PointerState& state) const {
    const std::vector<Ref<GameObject>> old = state.hovered;
    // Emptied first, so the exit handlers see no entered object.
    state.hovered.clear();
    for (std::size_t i = old.size(); i-- > 0;) {
        Execute<IPointerExitHandler>(old[i].Get(),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(DataOf(state)); });
    }
}

// Down, click and drag targets are each looked up separately and may be different objects. All are
// fixed before the down handler runs, so what it does to the hierarchy cannot redirect this press.
void EventSystem::Press(PointerState& state) const {
    GameObject* target = state.hit.object;
    GameObject* downTarget = FindHandlerObject<IPointerDownHandler>(target);
    GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(target);
    state.pressPosition = state.position;
    state.isPressed = true;
    state.dragging = false;
    // Without a down handler the click target counts as pressed, so it still receives the up
    // event.
    state.pressed = downTarget ? downTarget : clickTarget;
    state.clickCandidate = clickTarget;
    state.dragCandidate = FindDragObject(target);
    state.dragged = nullptr;
    Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(DataOf(state)); });
}

void EventSystem::Drag(PointerState& state) const {
    if (!state.isPressed) return;
    if (!state.dragging) {
        // With no drag handler above the press, dragging stays false, so a finger may wander any
        // distance and still click if it lifts over the same click handler.
        GameObject* candidate = state.dragCandidate.Get();
        // Measured from the press, not per frame: at 4 pixels a frame in one direction, the drag
        // begins on the third frame, at 12. Once begun, coming back within the threshold does not
        // end it.
        if (!candidate || (state.position - state.pressPosition).Magnitude() < dragThreshold) return;
        state.dragging = true;
        state.dragged = candidate;
        Execute<IBeginDragHandler>(candidate, [&](IBeginDragHandler& h) { h.OnBeginDrag(DataOf(state)); });
    } else if (state.delta == Vector2::zero) {
        return;
    }
    // Also reached in the frame the drag begins, so begin-drag is followed at once by a first
    // drag.
    Execute<IDragHandler>(state.dragged.Get(), [&](IDragHandler& h) { h.OnDrag(DataOf(state)); });
}

// Up goes out for a cancelled touch as well; only the click needs a real lift.
void EventSystem::Release(PointerState& state, bool ended) const {
    Execute<IPointerUpHandler>(state.pressed.Get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(DataOf(state)); });
    GameObject* candidate = state.clickCandidate.Get();
    // The handler is looked up again from the current hit, so pressing a button's label and
    // lifting over its icon still clicks the button, as both lead to the same object.
    if (ended && !state.dragging && candidate &&
        FindHandlerObject<IPointerClickHandler>(state.hit.object) == candidate && ClickAllowed(*candidate)) {
        Execute<IPointerClickHandler>(candidate,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(DataOf(state)); });
    }
    if (state.dragging) {
        Execute<IEndDragHandler>(state.dragged.Get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(DataOf(state)); });
    }
    // Reset only after the handlers, whose event data still names the pressed and dragged objects.
    // A mouse keeps this state while it hovers, so stale targets would otherwise remain in its
    // later events.
    state.isPressed = false;
    state.dragging = false;
    state.pressed = nullptr;
    state.clickCandidate = nullptr;
    state.dragCandidate = nullptr;
    state.dragged = nullptr;
}

// Asked at the lift, after the up handlers, so a group switched off during the press stops the
// click. An object with no group above it needs only to be active.
bool EventSystem::ClickAllowed(const GameObject& object) {
    const CanvasGroup::Effect effect = CanvasGroup::EffectAt(object);
    return object.ActiveInHierarchy() && effect.interactable && effect.blocksRaycasts;
}

// Built anew for each handler call, so a handler sees what earlier ones changed. The data is a
// temporary that ends with the call.
PointerEventData EventSystem::DataOf(const PointerState& state) {
    PointerEventData data;
    data.pointerId = state.pointerId;
    data.position = state.position;
    data.delta = state.delta;
    data.pressPosition = state.pressPosition;
    data.hit = state.hit;
    data.entered = state.hovered.empty() ? nullptr : state.hovered.back().Get();
    data.pressed = state.pressed.Get();
    data.dragged = state.dragged.Get();
    data.dragging = state.dragging;
    return data;
}

}  // namespace engine
