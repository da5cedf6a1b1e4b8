/*
 * Pins down how a screen's open and close run over time: when the fades end, which clock they
 * follow, and in what order events, hooks, open flag and input change. Each test steps the
 * fixture's world by whole frames of an eighth of a second, so half a second is exactly four
 * frames. Most order checks subscribe through Record and compare the full journal, so an event
 * that should have been dropped shows up as an extra line.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/foundation/screens/ScreenFixture.h"

namespace Game::UI {
namespace {

using Testing::GroupOf;
using Testing::Journal;
using Testing::State;

// Fades of half a second: four frames, whose eased alphas round to 0.4, 0.8, 0.9 and 1.
class UIScreenFade : public Testing::ScreenFixture {
protected:
    UIScreen& HalfSecondScreen() {
        UIScreen& screen = AddScreen();
        screen.openTime = 0.5f;
        screen.closeTime = 0.5f;
        return screen;
    }
};

// The parameter is the time scale. Scaled time stands still at 0, so an open that ends there after
// the same number of frames as at 1 must be counting unscaled time.
class OpenAtTimeScale : public Testing::ScreenFixture, public ::testing::WithParamInterface<float> {};

TEST_P(OpenAtTimeScale, open_ends_after_its_delay_and_length_of_real_time) {
    SetTimeScale(GetParam());
    UIScreen& screen = AddScreen();
    screen.openDelay = 0.25f;
    screen.openTime = 0.5f;

    screen.Open();
    // The delay of 0.25 s and the fade of 0.5 s make 0.75 s, which is six frames. After five the
    // screen must still fall short of open.
    Frames(5);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_LT(GroupOf(screen).Alpha(), 1.0f);
    Frames(1);

    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(GroupOf(screen).Alpha(), 1.0f);
    EXPECT_TRUE(GroupOf(screen).Interactable());
    EXPECT_TRUE(GroupOf(screen).BlocksRaycasts());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OpenAtTimeScale, ::testing::Values(0.0f, 1.0f));

TEST_F(UIScreenFade, close_does_not_advance_at_time_scale_zero_and_ends_once_time_runs_again) {
    UIScreen& screen = HalfSecondScreen();
    screen.closeDelay = 0.125f;
    screen.Open();
    Frames(4);
    ASSERT_TRUE(screen.IsOpen());
    SetTimeScale(0.0f);

    screen.Close();
    // Input goes as soon as Close is called, before the close delay has run and even though scaled
    // time is stopped.
    EXPECT_FALSE(GroupOf(screen).Interactable());
    Frames(100);
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(GroupOf(screen).Alpha(), 1.0f);

    SetTimeScale(1.0f);
    // One frame of delay and four of fade make five. The open flag holds through the fourth and
    // drops only when the fade ends.
    Frames(4);
    EXPECT_TRUE(screen.IsOpen());
    Frames(1);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_EQ(GroupOf(screen).Alpha(), 0.0f);
}

// The hooks run as the fades start; input comes in after the open end and goes at the close start.
class HookedScreen final : public UIScreen {
public:
    // Not owned. It must be set before Open or Close, because both hooks write through it without
    // a null check.
    Journal* journal = nullptr;

protected:
    void OnOpen() override { journal->push_back(State("OnOpen", *this)); }
    void OnClose() override { journal->push_back(State("OnClose", *this)); }
};

TEST_F(UIScreenFade, events_hooks_open_flag_and_input_come_in_their_order) {
    auto& screen = AddScreen<HookedScreen>();
    screen.openTime = 0.5f;
    screen.closeTime = 0.5f;
    screen.journal = &journal;
    Record(screen);

    screen.Open();
    Frames(4);
    journal.push_back(State("opened", screen));
    screen.Close();
    Frames(4);
    journal.push_back(State("closed", screen));

    // Input changes next to the events rather than with them: it is still off at OpenEnd and on by
    // the time the frame is over, still on at CloseStart and already off in OnClose.
    const Journal expected{
        "OpenStart open=False input=False alpha=0", "OnOpen open=False input=False alpha=0",
        "OpenEnd open=True input=False alpha=1",    "opened open=True input=True alpha=1",
        "CloseStart open=True input=True alpha=1",  "OnClose open=True input=False alpha=1",
        "CloseEnd open=False input=False alpha=0",  "closed open=False input=False alpha=0",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(UIScreenFade, close_during_the_open_fade_drops_its_end_and_fades_out_from_full_alpha) {
    UIScreen& screen = HalfSecondScreen();
    Record(screen);
    screen.Open();
    Frames(2);

    // Two frames into the open the alpha is 0.8, and CloseStart still sees that value. The close
    // then fades from 1 instead of 0.8, so its first frame shows 1 - 0.4 = 0.6.
    screen.Close();
    Frames(1);
    journal.push_back(State("a frame into the close", screen));
    Frames(20);

    const Journal expected{
        "OpenStart open=False input=False alpha=0",
        "CloseStart open=False input=False alpha=0.8",
        "a frame into the close open=False input=False alpha=0.6",
        "CloseEnd open=False input=False alpha=0",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(UIScreenFade, open_during_the_close_fade_drops_its_end_and_ends_open) {
    UIScreen& screen = HalfSecondScreen();
    screen.Open();
    Frames(4);
    Record(screen);
    screen.Close();
    Frames(2);

    screen.Open();
    // Far longer than either fade, so a CloseEnd left over from the interrupted close would have
    // time to reach the journal. As that end never comes, the open flag stays true throughout.
    Frames(20);

    const Journal expected{
        "CloseStart open=True input=True alpha=1",
        "OpenStart open=True input=False alpha=0.3",
        "OpenEnd open=True input=False alpha=1",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_TRUE(GroupOf(screen).Interactable());
}

TEST_F(UIScreenFade, either_operation_replays_whatever_the_state) {
    UIScreen& screen = AddScreen();
    Record(screen);

    // The second Close interrupts the first, which had already set the alpha to 1, so its
    // CloseStart shows 1 and the two calls share a single CloseEnd. Opening an open screen replays
    // both events as well, with input left on.
    screen.Close();
    screen.Close();
    Frames(20);
    screen.Open();
    Frames(20);
    screen.Open();
    Frames(20);

    const Journal expected{
        "CloseStart open=False input=False alpha=0", "CloseStart open=False input=False alpha=1",
        "CloseEnd open=False input=False alpha=0",   "OpenStart open=False input=False alpha=0",
        "OpenEnd open=True input=False alpha=1",     "OpenStart open=True input=True alpha=1",
        "OpenEnd open=True input=True alpha=1",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(UIScreenFade, a_screen_without_a_canvas_group_is_a_content_error_naming_its_object) {
    // Made by hand because AddScreen would add the canvas group. The error comes from Open, not
    // from adding the component.
    UIScreen& screen = canvas.CreateChild("Bare").AddComponent<UIScreen>();
    try {
        screen.Open();
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Canvas/Bare"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Game::UI
