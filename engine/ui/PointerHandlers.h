#pragma once

// The pointer events a component can take, one small interface each. The event system calls them on
// enabled components of active objects; down, click and drag go to the nearest object, from the one
// under the pointer up through its parents, that has a component taking the event.

#include "engine/ui/UITypes.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the finger is lifted.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Enter and exit reach the object under the pointer and each of its ancestors, as the pointer comes
// onto them and leaves them, also while the finger is held.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// Press and release on the same object, no drag between, and the object still active, interactable
// and blocking raycasts.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Once the finger has moved the drag threshold from where it went down; the dragged object stays the
// same until the end, whatever is under the pointer meanwhile.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// Each frame the finger moves while dragging, and in the frame the drag begins.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

// When the dragging finger is lifted or cancelled.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
