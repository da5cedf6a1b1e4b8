/*
 * Checks how scripted input is parsed from text and from files, and the exact wording of its
 * errors. Good text gives one event per non-blank line, in order; a bad line throws a
 * ScriptedInputError whose message begins with the source name and line number. A table of
 * malformed lines drives one parameterised test, while unreadable files are tried through real
 * paths.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/input/InputTypes.h"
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
{"frame": 400, "pause": true}
{"frame": 500, "resume": true}
{"frame": 900, "quit": true})",
        "stream");
    // Asserted rather than expected, because the indexing below would run past the end of a
    // shorter vector.
    ASSERT_EQ(events.size(), 9u);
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
    EXPECT_EQ(events[6].kind, Kind::Pause);
    EXPECT_EQ(events[7].kind, Kind::Resume);
    EXPECT_EQ(events[8].kind, Kind::Quit);
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// just letters, digits and underscores. The line is a std::string because some rows build theirs
// at run time, and the message is the text expected after the source and line prefix.
struct MalformedLine {
    const char* name;
    std::string line;
    std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
// Printing the name alone keeps lines of tens of thousands of characters out of the test output.
void PrintTo(const MalformedLine& line, std::ostream* out) {
    *out << line.name;
}

// Builds empty lists nested to the given depth: 2 gives "[[]]".
std::string DeepList(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

class MalformedScriptedInput : public ::testing::TestWithParam<MalformedLine> {};

TEST_P(MalformedScriptedInput, is_an_error_naming_source_line_and_fault) {
    const MalformedLine& given = GetParam();
    const std::string stream = std::string(R"({"frame": 1, "key": "A"})") + "\n" + given.line;
    try {
        ParseScriptedInputText(stream, "play.jsonl");
        // Reached when nothing was thrown. FAIL records a failure and returns from the test.
        FAIL() << "the line should be rejected: " << given.line;
    } catch (const ScriptedInputError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("play.jsonl:2: ") + given.message);
    }
}

// Several rows sit next to a limit. Fifteen lists inside the event object make 16 levels, which
// the nesting check accepts, so the fault is the value of "frame" instead. The long click value is
// cut to 40 characters, the bracket, the quote and 38 letters, before the dots. As 32-bit numbers
// 4294967296 would wrap to 0 and 4294967297 to 1, both acceptable values, so the range must be
// checked before narrowing. 9223372036854775808 is one more than a signed 64-bit integer holds,
// and 1e39 exceeds the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedScriptedInput,
    ::testing::Values(
        MalformedLine{"not_an_object", "[1, 2]", "an event is a JSON object"},
        MalformedLine{"no_frame", R"({"key": "A"})", "an event needs \"frame\""},
        MalformedLine{"negative_frame", R"({"frame": -4, "key": "A"})",
                      "\"frame\" must be a whole number from 0 to 9223372036854775807, not -4"},
        MalformedLine{"no_event", R"({"frame": 4})",
                      "an event needs one of touch, press, release, click, drag, key, quit, pause, resume"},
        MalformedLine{"pause_not_true", R"({"frame": 4, "pause": false})", "\"pause\" must be true"},
        MalformedLine{"two_events", R"({"frame": 4, "key": "A", "quit": true})",
                      "one event per line, but it has \"key\" and \"quit\""},
        MalformedLine{"unknown_field", R"({"frame": 4, "tap": "HUD"})", "unknown field \"tap\""},
        MalformedLine{"empty_path", R"({"frame": 4, "click": ""})",
                      "\"click\" must be a path (a non-empty string), not \"\""},
        MalformedLine{"drag_without_frames", R"({"frame": 4, "drag": {"from": "A", "to": "B"}})",
                      "\"drag\" needs \"frames\" (a whole number from 1 to 2147483647)"},
        MalformedLine{"drag_over_no_frames", R"({"frame": 4, "drag": {"from": "A", "to": "B", "frames": 0}})",
                      "\"drag\" needs \"frames\" (a whole number from 1 to 2147483647)"},
        MalformedLine{"touch_phase_unknown",
                      R"({"frame": 4, "touch": [{"id": 0, "x": 1, "y": 1, "phase": "tap"}]})",
                      "touch 0 has phase \"tap\"; it is one of began, moved, stationary, ended, canceled"},
        MalformedLine{"touch_without_x", R"({"frame": 4, "touch": [{"id": 0, "y": 1, "phase": "began"}]})",
                      "touch 0 needs \"x\" (a number)"},
        MalformedLine{"quit_false", R"({"frame": 4, "quit": false})", "\"quit\" must be true"},
        MalformedLine{"frame_nested_thirty_thousand_deep",
                      R"({"frame": )" + DeepList(30000) + R"(, "key": "A"})",
                      "not JSON: lists and objects nested deeper than 16 levels"},
        MalformedLine{"frame_nested_within_the_bound", R"({"frame": )" + DeepList(15) + R"(, "key": "A"})",
                      "\"frame\" must be a whole number from 0 to 9223372036854775807, not "
                      "[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]"},
        MalformedLine{
            "long_value_is_shortened", R"({"frame": 1, "click": [")" + std::string(50, 'c') + "\"]}",
            "\"click\" must be a path (a non-empty string), not [\"" + std::string(38, 'c') + "..."},
        MalformedLine{"frame_beyond_a_double", R"({"frame": 1e999, "key": "A"})",
                      "not JSON: a number beyond the range of a double at byte 15"},
        MalformedLine{
            "frame_past_the_signed_range", R"({"frame": 9223372036854775808, "key": "A"})",
            "\"frame\" must be a whole number from 0 to 9223372036854775807, not 9223372036854775808"},
        MalformedLine{"frame_with_a_fraction", R"({"frame": 2.5, "key": "A"})",
                      "\"frame\" must be a whole number from 0 to 9223372036854775807, not 2.5"},
        MalformedLine{"touch_id_that_would_wrap_to_zero",
                      R"({"frame": 4, "touch": [{"id": 4294967296, "x": 1, "y": 1, "phase": "began"}]})",
                      "touch 0 needs \"id\" (a whole number from 0 to 2147483647)"},
        MalformedLine{"drag_frames_that_would_wrap",
                      R"({"frame": 4, "drag": {"from": "A", "to": "B", "frames": 4294967297}})",
                      "\"drag\" needs \"frames\" (a whole number from 1 to 2147483647)"},
        MalformedLine{"x_beyond_a_float",
                      R"({"frame": 4, "touch": [{"id": 0, "x": 1e39, "y": 1, "phase": "began"}]})",
                      "touch 0 has \"x\" beyond the range of a float: 1e+39"},
        MalformedLine{"y_beyond_a_float_below",
                      R"({"frame": 4, "touch": [{"id": 0, "x": 1, "y": -3.5e38, "phase": "began"}]})",
                      "touch 0 has \"y\" beyond the range of a float: -3.5e+38"},
        MalformedLine{
            "bad_utf8", "{\"frame\": 4, \"key\": \"\xff\"}",
            "not JSON: [json.exception.parse_error.101] parse error at line 1, column 22: syntax error "
            "while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xff'"},
        MalformedLine{"line_longer_than_the_bound",
                      R"({"frame": 4, "key": ")" + std::string(70000, 'k') + "\"}",
                      "the line is longer than 64 KiB"}),
    [](const ::testing::TestParamInfo<MalformedLine>& info) { return std::string(info.param.name); });

// Opening a named pipe for reading normally blocks until a writer appears, and /dev/zero never
// ends. The parser must therefore refuse both by their file type; if it simply read them, this
// test would hang instead of failing.
TEST(ScriptedInputParser, a_stream_that_is_not_a_regular_file_is_refused_without_waiting) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("scripted-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The folder must exist before the pipe can be made in it. Mode 0600 lets just the owner read
    // and write, and a failure stops the test before any case relies on the pipe.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const struct {
        std::filesystem::path file;
        const char* problem;
    } cases[] = {{folder, "it is a directory"},
                 {folder / "pipe", "it is a named pipe"},
                 {"/dev/zero", "it is a device"}};
    for (const auto& testCase : cases) {
        try {
            ParseScriptedInputFile(testCase.file);
            // ADD_FAILURE carries on where FAIL would return, so the remaining cases still run and
            // the folder is still removed at the end.
            ADD_FAILURE() << testCase.file << " was read";
        } catch (const ScriptedInputError& error) {
            EXPECT_EQ(
                std::string(error.what()),
                testCase.file.string() + ": the scripted input stream cannot be read: " + testCase.problem);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(ScriptedInputParser, broken_json_is_reported_with_its_line) {
    try {
        ParseScriptedInputText("{\"frame\": 1,", "play.jsonl");
        FAIL() << "broken JSON should be rejected";
    } catch (const ScriptedInputError& error) {
        // Searching backwards from position 0 can match just at the start, so this is a
        // starts-with test. The rest of the message is left open, and is printed if the prefix
        // differs.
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
                             "/nonexistent/input.jsonl: the scripted input stream cannot be read: No such "
                             "file or directory");
                // The inner handler checks the message, then passes the exception on so that
                // EXPECT_THROW sees it. Without the rethrow the statement would end normally and
                // the test would fail.
                throw;
            }
        },
        ScriptedInputError);
}

}  // namespace
}  // namespace engine::testing
