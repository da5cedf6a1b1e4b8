#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInputError.h"
#include "engine/input/ScriptedInputParser.h"

namespace engine::testing {
namespace {

using Kind = ScriptedInputEvent::Kind;

TEST(ScriptedInputParser, reads_every_event_kind_with_its_line) {
    const auto events = ParseScriptedInputText(
        R"({"frame": 120, "touch": [{"id": 0, "x": 540, "y": 300.5, "phase": "began"}]}
{"frame": 130, "press": "HUD/FireArea"}

{"frame": 190, "release": "HUD/FireArea"}
{"frame": 200, "click": "HUD/RocketButton"}
{"frame": 210, "drag": {"from": "Shelf/Item0", "to": "DropZone", "frames": 20}}
{"frame": 300, "key": "F1"}
{"frame": 900, "quit": true})",
        "stream");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].kind, Kind::Touch);
    EXPECT_EQ(events[0].frame, 120u);
    ASSERT_EQ(events[0].touches.size(), 1u);
    EXPECT_EQ(events[0].touches[0].position, Vector2(540.0f, 300.5f));
    EXPECT_EQ(events[0].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(events[1].kind, Kind::Press);
    EXPECT_EQ(events[1].path, "HUD/FireArea");
    EXPECT_EQ(events[2].kind, Kind::Release);
    EXPECT_EQ(events[2].line, 4);
    EXPECT_EQ(events[3].kind, Kind::Click);
    EXPECT_EQ(events[4].kind, Kind::Drag);
    EXPECT_EQ(events[4].path, "Shelf/Item0");
    EXPECT_EQ(events[4].toPath, "DropZone");
    EXPECT_EQ(events[4].frames, 20);
    EXPECT_EQ(events[5].key, "F1");
    EXPECT_EQ(events[6].kind, Kind::Quit);
}

struct MalformedLine {
    const char* name;
    const char* line;
    const char* message;
};

class MalformedScriptedInput : public ::testing::TestWithParam<MalformedLine> {};

TEST_P(MalformedScriptedInput, is_an_error_naming_source_line_and_fault) {
    const MalformedLine& given = GetParam();
    const std::string stream = std::string(R"({"frame": 1, "key": "A"})") + "\n" + given.line;
    try {
        ParseScriptedInputText(stream, "play.jsonl");
        FAIL() << "the line should be rejected: " << given.line;
    } catch (const ScriptedInputError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("play.jsonl:2: ") + given.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedScriptedInput,
    ::testing::Values(
        MalformedLine{"not_an_object", "[1, 2]", "an event is a JSON object"},
        MalformedLine{"no_frame", R"({"key": "A"})", "an event needs \"frame\""},
        MalformedLine{"negative_frame", R"({"frame": -4, "key": "A"})",
                      "\"frame\" must be a whole number of at least 0, not -4"},
        MalformedLine{"no_event", R"({"frame": 4})",
                      "an event needs one of touch, press, release, click, drag, key, quit"},
        MalformedLine{"two_events", R"({"frame": 4, "key": "A", "quit": true})",
                      "one event per line, but it has \"key\" and \"quit\""},
        MalformedLine{"unknown_field", R"({"frame": 4, "tap": "HUD"})", "unknown field \"tap\""},
        MalformedLine{"empty_path", R"({"frame": 4, "click": ""})",
                      "\"click\" must be a path (a non-empty string), not \"\""},
        MalformedLine{"drag_without_frames", R"({"frame": 4, "drag": {"from": "A", "to": "B"}})",
                      "\"drag\" needs \"frames\" (a whole number of at least 1)"},
        MalformedLine{"drag_over_no_frames", R"({"frame": 4, "drag": {"from": "A", "to": "B", "frames": 0}})",
                      "\"drag\" needs \"frames\" (a whole number of at least 1)"},
        MalformedLine{"touch_phase_unknown",
                      R"({"frame": 4, "touch": [{"id": 0, "x": 1, "y": 1, "phase": "tap"}]})",
                      "touch 0 has phase \"tap\"; it is one of began, moved, stationary, ended, canceled"},
        MalformedLine{"touch_without_x", R"({"frame": 4, "touch": [{"id": 0, "y": 1, "phase": "began"}]})",
                      "touch 0 needs \"x\" (a number)"},
        MalformedLine{"quit_false", R"({"frame": 4, "quit": false})", "\"quit\" must be true"}),
    [](const ::testing::TestParamInfo<MalformedLine>& info) { return std::string(info.param.name); });

TEST(ScriptedInputParser, broken_json_is_reported_with_its_line) {
    try {
        ParseScriptedInputText("{\"frame\": 1,", "play.jsonl");
        FAIL() << "broken JSON should be rejected";
    } catch (const ScriptedInputError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("play.jsonl:1: not JSON: ", 0), 0u) << error.what();
    }
}

TEST(ScriptedInputParser, a_missing_file_is_an_error_naming_it) {
    EXPECT_THROW(
        {
            try {
                ParseScriptedInputFile("/nonexistent/input.jsonl");
            } catch (const ScriptedInputError& error) {
                EXPECT_STREQ(error.what(),
                             "/nonexistent/input.jsonl: the scripted input stream cannot be opened");
                throw;
            }
        },
        ScriptedInputError);
}

}  // namespace
}  // namespace engine::testing
