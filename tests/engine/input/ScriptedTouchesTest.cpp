/*
 * Runs raw touch scripts through the Input system and checks phase, position and delta of every
 * touch, frame by frame. A second table holds scripts that must stop the run: the frames before
 * the fault have to pass, and the next step has to throw with the full message. The last test
 * covers reading a touch by an index beyond the frame's count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputTypes.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

// One script with the touches it should give. The expected list has one entry per frame, and its
// length also sets how many frames are stepped, so a trailing empty entry checks that the finger
// is gone.
struct TouchCase {
    const char* name;
    const char* stream;
    Frames expected;
};

// InputFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ScriptedTouches : public InputFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(ScriptedTouches, give_phases_and_deltas_frame_by_frame) {
    const TouchCase& given = GetParam();
    Play(given.stream);
    EXPECT_EQ(StepAndRecord(static_cast<int>(given.expected.size())), given.expected);
}

// A finger that is down but has no event in a frame is reported as stationary. Deltas are taken
// from the frame before: finger 3 going from (10, 10) to (13, 6) gives (3, -4). Touches are listed
// in the order the fingers went down, so finger 3 stays ahead of finger 1 even where the script
// names 1 first. Between moved and stationary the motion decides, not the scripted phase. An event
// for frame 0 plays in the first step, and lines are sorted by frame before they play.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedTouches,
    ::testing::Values(
        TouchCase{"held_finger_rests_between_moves",
                  R"({"frame": 1, "touch": [{"id": 0, "x": 540, "y": 300, "phase": "began"}]}
                     {"frame": 3, "touch": [{"id": 0, "x": 550, "y": 320, "phase": "moved"}]}
                     {"frame": 5, "touch": [{"id": 0, "x": 560, "y": 330, "phase": "ended"}]})",
                  {{"0 began (540, 300) d(0, 0)"},
                   {"0 stationary (540, 300) d(0, 0)"},
                   {"0 moved (550, 320) d(10, 20)"},
                   {"0 stationary (550, 320) d(0, 0)"},
                   {"0 ended (560, 330) d(10, 10)"},
                   {}}},
        TouchCase{"fingers_keep_the_order_they_went_down_in",
                  R"({"frame": 1, "touch": [{"id": 3, "x": 10, "y": 10, "phase": "began"}]}
                     {"frame": 2, "touch": [{"id": 1, "x": 90, "y": 90, "phase": "began"}, {"id": 3, "x": 13, "y": 6, "phase": "moved"}]}
                     {"frame": 3, "touch": [{"id": 3, "x": 13, "y": 6, "phase": "ended"}]})",
                  {{"3 began (10, 10) d(0, 0)"},
                   {"3 moved (13, 6) d(3, -4)", "1 began (90, 90) d(0, 0)"},
                   {"3 ended (13, 6) d(0, 0)", "1 stationary (90, 90) d(0, 0)"},
                   {"1 stationary (90, 90) d(0, 0)"}}},
        TouchCase{"the_motion_decides_moved_or_stationary",
                  R"({"frame": 1, "touch": [{"id": 0, "x": 5, "y": 5, "phase": "began"}]}
                     {"frame": 2, "touch": [{"id": 0, "x": 5, "y": 5, "phase": "moved"}]}
                     {"frame": 3, "touch": [{"id": 0, "x": 8, "y": 5, "phase": "stationary"}]})",
                  {{"0 began (5, 5) d(0, 0)"}, {"0 stationary (5, 5) d(0, 0)"}, {"0 moved (8, 5) d(3, 0)"}}},
        TouchCase{"a_cancelled_finger_is_gone_the_next_frame",
                  R"({"frame": 1, "touch": [{"id": 2, "x": 5, "y": 5, "phase": "began"}]}
                     {"frame": 2, "touch": [{"id": 2, "x": 7, "y": 5, "phase": "canceled"}]})",
                  {{"2 began (5, 5) d(0, 0)"}, {"2 canceled (7, 5) d(2, 0)"}, {}}},
        TouchCase{"events_of_past_frames_play_at_the_first_frame",
                  R"({"frame": 0, "touch": [{"id": 0, "x": 1, "y": 2, "phase": "began"}]})",
                  {{"0 began (1, 2) d(0, 0)"}}},
        TouchCase{"lines_out_of_frame_order_play_in_frame_order",
                  R"({"frame": 2, "touch": [{"id": 0, "x": 4, "y": 2, "phase": "moved"}]}
                     {"frame": 1, "touch": [{"id": 0, "x": 1, "y": 2, "phase": "began"}]})",
                  {{"0 began (1, 2) d(0, 0)"}, {"0 moved (4, 2) d(3, 0)"}}}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

// One script that must fail. The failing frame counts from 1, like the frames in the script, and
// the message is compared whole, including the source name that Play gives.
struct ErrorCase {
    const char* name;
    const char* stream;
    int failingFrame;
    const char* message;
};

class ScriptedInputErrors : public InputFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ScriptedInputErrors, stop_the_run_naming_line_frame_and_fault) {
    const ErrorCase& given = GetParam();
    // The one path that resolves in these rows; the other paths they use have no point and so
    // count as unknown.
    named.points["HUD/Fire"] = {100.0f, 100.0f};
    Play(given.stream);
    // Runs every frame before the failing one outside the try block, so an error that comes too
    // early fails the test instead of passing for the expected one. A failing frame of 1 makes
    // this Step(0).
    world.Step(given.failingFrame - 1);
    try {
        world.Step();
        FAIL() << "frame " << given.failingFrame << " should have failed";
    } catch (const ScriptedInputError& error) {
        EXPECT_EQ(std::string(error.what()), given.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedInputErrors,
    ::testing::Values(
        ErrorCase{"press_on_an_unknown_path", R"({"frame": 3, "press": "HUD/Nope"})", 3,
                  "test.jsonl:1, frame 3, press: \"HUD/Nope\": no UI element or 3-D object has this path"},
        ErrorCase{"drag_to_an_unknown_path",
                  "\n"
                  R"({"frame": 2, "drag": {"from": "HUD/Fire", "to": "Shelf/Item9", "frames": 5}})",
                  2,
                  "test.jsonl:2, frame 2, drag: \"Shelf/Item9\": no UI element or 3-D object has this path"},
        ErrorCase{"release_without_a_press", R"({"frame": 1, "release": "HUD/Fire"})", 1,
                  "test.jsonl:1, frame 1, release: \"HUD/Fire\" was not pressed"},
        ErrorCase{"press_twice",
                  R"({"frame": 1, "press": "HUD/Fire"}
                     {"frame": 2, "press": "HUD/Fire"})",
                  2, "test.jsonl:2, frame 2, press: \"HUD/Fire\" is already pressed"},
        ErrorCase{"moving_a_finger_that_is_not_down",
                  R"({"frame": 4, "touch": [{"id": 1, "x": 0, "y": 0, "phase": "moved"}]})", 4,
                  "test.jsonl:1, frame 4, touch: finger 1 cannot move: it is not down"},
        ErrorCase{
            "down_and_up_in_one_frame",
            R"({"frame": 1, "touch": [{"id": 0, "x": 0, "y": 0, "phase": "began"}, {"id": 0, "x": 0, "y": 0, "phase": "ended"}]})",
            1,
            "test.jsonl:1, frame 1, touch: finger 0 went down this frame; it can go up from the next frame"},
        ErrorCase{"raw_finger_on_a_pressed_finger",
                  R"({"frame": 1, "press": "HUD/Fire"}
                     {"frame": 2, "touch": [{"id": 0, "x": 0, "y": 0, "phase": "began"}]})",
                  2, "test.jsonl:2, frame 2, touch: finger 0 is already down"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(InputFixture, get_touch_out_of_range_names_index_and_count) {
    Play(R"({"frame": 1, "touch": [{"id": 0, "x": 1, "y": 1, "phase": "began"}]})");
    world.Step();
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    try {
        // With one touch this frame, 1 is the first index out of range, so an off-by-one in the
        // bounds check would show here.
        input.GetTouch(1);
        FAIL() << "index 1 is out of range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Input::GetTouch: index 1 with 1 touches this frame");
    }
}

}  // namespace
}  // namespace engine::testing
