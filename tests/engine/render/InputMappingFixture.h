/*
 * Feeds SDL mouse events through the input mapper and exposes the results as touch descriptions
 * and a click count. Send passes an event to the mapper, which feeds the pointer and key-hold
 * sources registered with the Input; a world step then lets the systems act on them. A test
 * therefore sends events first and calls StepAndDescribe to see their effect.
 */
#pragma once

// A world with the Input, the EventSystem and a full-screen canvas (1080 x 1920, scale 1) holding
// "HUD/FireArea" and "HUD/Button", and an input mapper for a 1000 x 960 window: the screen sits at half
// size between bars, from x = 230. Helpers turn screen pixels into window points and describe touches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInputSource.h"
#include "engine/render/KeyHoldSource.h"
#include "engine/render/KeyMap.h"
#include "engine/render/SdlInputMapper.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/SdlEvents.h"

namespace engine::testing {

struct WindowPoint {
    int x;
    int y;
};

class InputMappingFixture : public ::testing::Test {
public:
    // Position and size in screen pixels from the bottom left. This area covers x 600 to 900 and y
    // 200 to 500, clear of the button at x 100 to 300 and y 100 to 200, so one point cannot hit
    // both.
    static constexpr Rect fireAreaRect{600, 200, 300, 300};
    static constexpr Rect buttonRect{100, 100, 200, 100};

    // Members are initialised in declaration order, so holds is set after pointer and before the
    // mapper that uses it, and the canvas exists before this body runs.
    explicit InputMappingFixture(const KeyMap& keyMap = KeyMap::Default())
        : holds(input.AddSource(std::make_unique<KeyHoldSource>(keyMap))) {
        // The HUD's anchors span the whole canvas, so the elements below it can be placed in plain
        // screen pixels.
        RectTransform& hud = RectTransform::CreateChild(canvasObject, "HUD");
        hud.SetAnchors(Vector2::zero, Vector2::one);
        Element(hud.GetGameObject(), "FireArea", fireAreaRect);
        button = &Element(hud.GetGameObject(), "Button", buttonRect).AddComponent<Button>();
        subscriptions.Add(button->OnClick().AddListener([this] { ++clicks; }));
    }

    GameObject& Element(GameObject& parent, std::string name, Rect placement) {
        RectTransform& rect = RectTransform::CreateChild(parent, std::move(name));
        // With anchors and pivot at zero, the anchored position is the element's own bottom-left
        // corner measured from the parent's.
        rect.SetAnchors(Vector2::zero, Vector2::zero);
        rect.SetPivot(Vector2::zero);
        rect.SetAnchoredPosition(placement.Position());
        rect.SetSizeDelta(placement.Size());
        rect.GetGameObject().AddComponent<Image>();
        return rect.GetGameObject();
    }

    // Screen pixels (even numbers land on whole window points) to the window.
    static WindowPoint Window(Vector2 screen) {
        // Halves the scale, adds the left bar and flips y, since window y grows downwards: screen
        // (600, 200) becomes window (530, 860). Integer division drops the half of an odd pixel.
        return {230 + static_cast<int>(screen.x) / 2, (1920 - static_cast<int>(screen.y)) / 2};
    }

    void Send(const SDL_Event& event) { mapper.Handle(event); }
    void PressAt(Vector2 screen) { Send(MouseDown(Window(screen).x, Window(screen).y)); }
    void MoveTo(Vector2 screen) { Send(MouseMove(Window(screen).x, Window(screen).y)); }
    void ReleaseAt(Vector2 screen) { Send(MouseUp(Window(screen).x, Window(screen).y)); }

    // "id phase (x, y) d(dx, dy)" of each touch after one more frame.
    std::vector<std::string> StepAndDescribe() {
        world.Step();
        std::vector<std::string> described;
        // The cast cuts towards zero, so 12.9 prints as 12 and -0.5 as 0; movements below one
        // pixel do not show.
        const auto number = [](float value) { return std::to_string(static_cast<int>(value)); };
        for (const Touch& touch : input.Touches()) {
            described.push_back(std::to_string(touch.fingerId) + " " +
                                std::string(TouchPhaseName(touch.phase)) + " (" + number(touch.position.x) +
                                ", " + number(touch.position.y) + ") d(" + number(touch.deltaPosition.x) +
                                ", " + number(touch.deltaPosition.y) + ")");
        }
        return described;
    }

    // The order of these members matters: each initialiser uses the ones above it, and the world
    // is destroyed last.
    World world;
    Input& input = world.AddSystem<Input>(world.GetTime());
    EventSystem& events = world.AddSystem<EventSystem>(world.GetServices(), input);
    PointerInputSource& pointer = input.AddSource(std::make_unique<PointerInputSource>());
    KeyHoldSource& holds;
    // The scale is the smaller of 1000/1080 and 960/1920, which is 0.5. The screen is then 540
    // wide and leaves (1000 - 540) / 2 = 230 on each side; Window has these numbers built in, so
    // change both together.
    SdlInputMapper mapper{world.GetServices(), pointer, holds,
                          Letterbox({1080.0f, 1920.0f}, {1000.0f, 960.0f})};
    GameObject& canvasObject = [this]() -> GameObject& {
        GameObject& object = world.GetSceneManager().StartScene().CreateRoot("Canvas");
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>();
        return object;
    }();
    Button* button = nullptr;
    int clicks = 0;
    CompositeDisposable subscriptions;
};

}  // namespace engine::testing
