/*
 * Gives UI tests a running world whose pointer input they control by hand. A helper such as Down
 * queues an action in ManualFingers and steps the world once; the Input feeds the action in, the
 * EventSystem turns it into pointer events, and recorder components on the elements note them.
 * Recorders share one Journal by reference, so a test can compare the order of events across
 * several objects. The members of UIFixture build on one another and depend on their declaration
 * order.
 */
#pragma once

// A world with the Input, the EventSystem and one overlay canvas (1080 x 1920, scale 1) in the start
// scene; helpers that build elements at screen rectangles, move fingers frame by frame, and record
// the pointer events elements receive.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

// Fingers moved by the test, one frame at a time.
class ManualFingers final : public IInputSource {
public:
    // Nothing reaches the feed until the next Feed call; actions queued together arrive in the
    // same frame, in queue order.
    void Queue(std::function<void(InputFeed&)> action) { pending.push_back(std::move(action)); }
    void Feed(InputFeed& feed) override {
        // An action must not call Queue from here, because growing the vector would invalidate
        // this loop.
        for (auto& action : pending) action(feed);
        // Without this every old action would be fed again on the next frame.
        pending.clear();
    }

private:
    std::vector<std::function<void(InputFeed&)>> pending;
};

// Writes "Name.Enter" / "Name.Exit" into the journal.
class HoverRecorder final : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    explicit HoverRecorder(Journal& journal) : journal(journal) {}
    void OnPointerEnter(const PointerEventData&) override {
        journal.push_back(GetGameObject().Name() + ".Enter");
    }
    void OnPointerExit(const PointerEventData&) override {
        journal.push_back(GetGameObject().Name() + ".Exit");
    }

private:
    Journal& journal;
};

// Writes "Name.Down" / "Name.Up" / "Name.Click".
class PressRecorder final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler {
public:
    explicit PressRecorder(Journal& journal) : journal(journal) {}
    void OnPointerDown(const PointerEventData& data) override { Record("Down", data); }
    void OnPointerUp(const PointerEventData& data) override { Record("Up", data); }
    void OnPointerClick(const PointerEventData& data) override { Record("Click", data); }

    // Full copies of the event data, in the order of this recorder's own journal entries, for
    // checks that the text can't carry.
    std::vector<PointerEventData> received;

private:
    void Record(const char* event, const PointerEventData& data) {
        journal.push_back(GetGameObject().Name() + "." + event);
        received.push_back(data);
    }

    Journal& journal;
};

// Writes "Name.BeginDrag" / "Name.Drag(x,y)" / "Name.EndDrag"; onBegin runs at the begin.
class DragRecorder final : public Component,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    explicit DragRecorder(Journal& journal) : journal(journal) {}
    void OnBeginDrag(const PointerEventData&) override {
        journal.push_back(GetGameObject().Name() + ".BeginDrag");
        // Called after the entry is written, so whatever onBegin records comes after BeginDrag. An
        // unset function is skipped.
        if (onBegin) onBegin();
    }
    void OnDrag(const PointerEventData& data) override {
        // The casts drop the fraction, so 150.7 is written as 150; this keeps journal strings
        // short and comparable.
        journal.push_back(GetGameObject().Name() + ".Drag(" +
                          std::to_string(static_cast<int>(data.position.x)) + "," +
                          std::to_string(static_cast<int>(data.position.y)) + ")");
    }
    void OnEndDrag(const PointerEventData&) override {
        journal.push_back(GetGameObject().Name() + ".EndDrag");
    }

    std::function<void()> onBegin;

private:
    Journal& journal;
};

// Derived fixtures can use these members in their own initialisers, since the base is complete by
// then.
class UIFixture : public ::testing::Test {
protected:
    // An element with its bottom-left corner at (x, y) of the parent's rectangle, sized w x h.
    RectTransform& Element(GameObject& parent, std::string name, Rect placement) {
        RectTransform& rect = RectTransform::CreateChild(parent, std::move(name));
        // Both anchors and the pivot sit at the bottom-left corner, so the placement's position
        // and size can be passed on unchanged. With anchors that coincide, the size delta is the
        // size itself.
        rect.SetAnchors(Vector2::zero, Vector2::zero);
        rect.SetPivot(Vector2::zero);
        rect.SetAnchoredPosition(placement.Position());
        rect.SetSizeDelta(placement.Size());
        return rect;
    }
    // An element with an image: it takes the pointer.
    GameObject& Panel(GameObject& parent, std::string name, Rect placement) {
        GameObject& object = Element(parent, std::move(name), placement).GetGameObject();
        object.AddComponent<Image>();
        return object;
    }
    GameObject& Panel(std::string name, Rect placement) {
        return Panel(canvasObject, std::move(name), placement);
    }

    // Each moves a finger and runs one frame.
    void Down(Vector2 position, int finger = 0) {
        // Remembered for Up, which takes no position of its own.
        fingerPositions[finger] = position;
        // Captures by value, because the action is stored and run later, inside Step.
        fingers.Queue([=](InputFeed& feed) { feed.FingerDown(finger, position); });
        world.Step();
    }
    void MoveTo(Vector2 position, int finger = 0) {
        fingerPositions[finger] = position;
        fingers.Queue([=](InputFeed& feed) { feed.FingerMove(finger, position); });
        world.Step();
    }
    void Up(int finger = 0) {
        // Lifts the finger where it was last put by Down or MoveTo. A finger with no entry yet
        // gets a default one from operator[].
        const Vector2 position = fingerPositions[finger];
        fingers.Queue([=](InputFeed& feed) { feed.FingerUp(finger, position); });
        world.Step();
    }
    // Takes two frames, the press in one and the release in the next, and uses finger 0.
    void Tap(Vector2 position) {
        Down(position);
        Up();
    }

    // Each system or object below is made from members above it, so a new order would read
    // references that are not yet bound.
    World world;
    Input& input = world.AddSystem<Input>(world.GetTime());
    EventSystem& events = world.AddSystem<EventSystem>(world.GetServices(), input);
    // The Input owns the source; this reference is only for queueing.
    ManualFingers& fingers = input.AddSource(std::make_unique<ManualFingers>());
    GameObject& canvasObject = world.GetSceneManager().StartScene().CreateRoot("Canvas");
    RectTransform& canvasRect = canvasObject.AddComponent<RectTransform>();
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    std::map<int, Vector2> fingerPositions;
    Journal journal;
};

}  // namespace engine::testing
