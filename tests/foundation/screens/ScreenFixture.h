#pragma once

// A world of eighth-of-a-second frames, and helpers that make screens on
// objects with a canvas group (authored closed: alpha 0, no input) and journal their events with the
// group's state at each.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/screens/UIScreen.h"

namespace Game::UI::Testing {

using Journal = std::vector<std::string>;

// Frames of an eighth of a second: fade lengths in eighths then end on an exact frame.
inline engine::WorldSettings EighthSecondFrames() {
    engine::WorldSettings settings;
    settings.secondsPerFrame = 0.125;
    return settings;
}

inline engine::CanvasGroup& GroupOf(const UIScreen& screen) {
    return *screen.GetComponent<engine::CanvasGroup>();
}

// "OpenEnd open=True input=False alpha=1": the event, then IsOpen, interactable (which always
// matches blocks-raycasts here) and the alpha rounded to a tenth.
inline std::string State(const std::string& event, const UIScreen& screen) {
    const engine::CanvasGroup& group = GroupOf(screen);
    const bool input = group.Interactable();
    EXPECT_EQ(input, group.BlocksRaycasts()) << event;
    const int tenths = static_cast<int>(group.Alpha() * 10.0f + 0.5f);
    const std::string alpha = tenths == 0 ? "0" : tenths == 10 ? "1" : "0." + std::to_string(tenths);
    return event + " open=" + (screen.IsOpen() ? "True" : "False") + " input=" + (input ? "True" : "False") +
           " alpha=" + alpha;
}

class ScreenFixture : public ::testing::Test {
protected:
    template <class T = UIScreen>
    T& AddScreen(engine::GameObject& parent, std::string name) {
        engine::GameObject& object = parent.CreateChild(std::move(name));
        engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
        group.SetAlpha(0.0f);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        return object.AddComponent<T>();
    }
    template <class T = UIScreen>
    T& AddScreen(std::string name = "Screen") {
        return AddScreen<T>(canvas, std::move(name));
    }

    void Record(UIScreen& screen) {
        UIScreen* watched = &screen;
        subscriptions.Add(screen.OnScreenOpenStart().Subscribe(
            [this, watched] { journal.push_back(State("OpenStart", *watched)); }));
        subscriptions.Add(screen.OnScreenOpenEnd().Subscribe(
            [this, watched] { journal.push_back(State("OpenEnd", *watched)); }));
        subscriptions.Add(screen.OnScreenCloseStart().Subscribe(
            [this, watched] { journal.push_back(State("CloseStart", *watched)); }));
        subscriptions.Add(screen.OnScreenCloseEnd().Subscribe(
            [this, watched] { journal.push_back(State("CloseEnd", *watched)); }));
    }

    void Frames(int count) { world.Step(count); }
    void SetTimeScale(float scale) { world.GetTime().SetTimeScale(scale); }

    engine::World world{EighthSecondFrames()};
    engine::GameObject& canvas = world.GetSceneManager().StartScene().CreateRoot("Canvas");
    Journal journal;
    // Last, so the fixture stops listening before its other members go.
    engine::CompositeDisposable subscriptions;
};

}  // namespace Game::UI::Testing
