#pragma once

// Turns the frame's touches (and a hovering mouse) into pointer events for UI elements and 3-D
// objects. What a pointer is over is the top-most UI element that takes it (see UIRaycaster), else
// the 3-D object the raycaster finds. Per pointer and frame, in this order:
//   enter/exit   as the pointer comes onto or leaves an object or its ancestors: exits first, from
//                the deepest object up, then enters from the outermost down; also while held
//   down         when the finger goes down
//   begin-drag   once the finger is dragThreshold pixels from where it went down, then drag; drag
//                again in every frame it moves; the dragged object is kept until the end
//   up           to the object that took the press, when the finger is lifted
//   click        when lifted over the same click handler it went down on, without a drag, and the
//                handler's object is active with every canvas group above interactable and blocking
//   end-drag     when a dragging finger is lifted or cancelled
//   exit         from everything, when a finger is lifted (a hovering mouse stays)
// A world system: register it after the Input (both run at the early-update stage), with
//   world.AddSystem<EventSystem>(world.GetServices(), input);
// It makes the Input resolve scripted paths under its canvases, and tells canvases the screen size.

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/IWorldSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasPathResolver.h"
#include "engine/ui/IPointerRaycaster3D.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UITypes.h"

namespace engine {

class GameObject;
class Input;
class Services;

class EventSystem final : public IWorldSystem {
public:
    static constexpr float dragThreshold = 10.0f;

    EventSystem(Services& services, Input& input);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem() override;

    // Where 3-D pointer targets come from; null for none. The caller keeps it alive while it is set.
    void SetRaycaster3D(const IPointerRaycaster3D* raycaster) { raycaster3D = raycaster; }

    // The screen in pixels (the reference size until the application says otherwise); setting it
    // resizes every canvas, and canvases made later take it when they awake.
    Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 pixels);

    // What is under the screen point now.
    std::optional<PointerHit> RaycastAt(Vector2 screenPoint) const;
    // The object a pointer last entered, if the pointer is known and over something.
    GameObject* EnteredObject(int pointerId) const;
    bool IsDragging(int pointerId) const;

    void OnEarlyUpdate() override;

private:
    struct PointerState {
        int pointerId = 0;
        Vector2 position;
        Vector2 delta;
        Vector2 pressPosition;
        // This frame's hit; its object pointer is not kept past the frame.
        PointerHit hit;
        // From the root down to the object under the pointer.
        std::vector<Ref<GameObject>> hovered;
        Ref<GameObject> pressed;
        Ref<GameObject> clickCandidate;
        Ref<GameObject> dragCandidate;
        Ref<GameObject> dragged;
        bool isPressed = false;
        bool dragging = false;
    };

    void ProcessTouch(const Touch& touch);
    void ProcessHoveringPointer();
    void Locate(PointerState& state, Vector2 position, Vector2 delta) const;
    void UpdateHover(PointerState& state) const;
    void ClearHover(PointerState& state) const;
    void Press(PointerState& state) const;
    void Drag(PointerState& state) const;
    void Release(PointerState& state, bool ended) const;
    static bool ClickAllowed(const GameObject& object);
    static PointerEventData DataOf(const PointerState& state);

    Services& services;
    Input& input;
    UIRaycaster uiRaycaster;
    CanvasPathResolver pathResolver;
    DisposablePtr pathResolverRegistration;
    const IPointerRaycaster3D* raycaster3D = nullptr;
    Vector2 screenSize;
    std::map<int, PointerState> pointers;
};

}  // namespace engine
