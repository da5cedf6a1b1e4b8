/*
 * Checks how analytics events become JSON lines, both as pure formatting and as a log on disk. The
 * parameterized cases compare one formatted line with an exact string. The remaining tests drive
 * whole SDK objects: reported events stay readable in memory, and those given a data directory
 * also append to analytics.jsonl there. Refused input and a failing write are covered by what
 * remains in memory afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/sdk/LocalAnalyticsSdk.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

using testing::ReadWholeFile;

struct LineCase {
    // Becomes the suffix of the generated test name, so it must be unique among the cases and hold
    // only letters, digits and underscores.
    const char* name;
    std::string event;
    AnalyticsParams params;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const LineCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class AnalyticsEventLine : public ::testing::TestWithParam<LineCase> {};

// Compares whole strings, so order, spacing and quoting all count: the text "12" must stay quoted
// while the number 3 is written bare.
TEST_P(AnalyticsEventLine, keeps_parameter_order_and_json_types) {
    EXPECT_EQ(LocalAnalyticsSdk::EventLine(GetParam().event, GetParam().params), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsEventLine,
    ::testing::Values(
        LineCase{"level_start",
                 "level_start",
                 {{"level_number", 3},
                  {"level_name", "Desert_2_attack"},
                  {"level_random", false},
                  {"level_loop", 0}},
                 R"({"event": "level_start", "params": {"level_number": 3, "level_name": "Desert_2_attack", )"
                 R"("level_random": false, "level_loop": 0}})"},
        LineCase{"no_params", "tutorial_end", {}, R"({"event": "tutorial_end", "params": {}})"},
        LineCase{
            "text_that_looks_like_other_types",
            "video_ads_watch",
            {{"connection", "true"}, {"time", "12"}, {"flag", true}},
            R"({"event": "video_ads_watch", "params": {"connection": "true", "time": "12", "flag": true}})"},
        LineCase{
            "escapes_and_unicode",
            "game_item_unlock",
            {{"item \"type\"", "Дрон\n\\"}, {"item_level", -2}},
            R"({"event": "game_item_unlock", "params": {"item \"type\"": "Дрон\n\\", "item_level": -2}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalAnalyticsSdk, appends_events_and_flushes_to_the_data_directory_and_keeps_them) {
    testing::TemporaryDirectory directory;
    const LogCapture log;
    {
        // The inner scope destroys this SDK before the next one opens the same directory,
        // imitating two runs of the program.
        LocalAnalyticsSdk sdk{DataDirectory(directory.Path())};
        sdk.ReportEvent("tutorial_start", {{"step", "Game_Step_NightvisionSwitch"}});
        sdk.SendBuffer();
        // Sending does not empty the in-memory list; the event is still there after the flush.
        EXPECT_EQ(sdk.Events(), (std::vector<RecordedAnalyticsEvent>{
                                    {"tutorial_start", {{"step", "Game_Step_NightvisionSwitch"}}}}));
        EXPECT_EQ(sdk.SendCount(), 1u);
    }
    LocalAnalyticsSdk nextRun{DataDirectory(directory.Path())};
    nextRun.ReportEvent("special_drone", {{"level_number", 1}});
    nextRun.SendBuffer();

    // The first run's two lines must come before the second's, which proves that a new SDK appends
    // rather than truncates.
    EXPECT_EQ(ReadWholeFile(directory.Path() / "analytics.jsonl"),
              "{\"event\": \"tutorial_start\", \"params\": {\"step\": \"Game_Step_NightvisionSwitch\"}}\n"
              "{\"flush\": true}\n"
              "{\"event\": \"special_drone\", \"params\": {\"level_number\": 1}}\n"
              "{\"flush\": true}\n");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LocalAnalyticsSdk, refuses_a_parameter_given_twice) {
    LocalAnalyticsSdk sdk;
    EXPECT_THROW(sdk.ReportEvent("level_finish", {{"result", "win"}, {"result", "lose"}}),
                 std::invalid_argument);
    // The throw must leave nothing behind, not even the first "result" value.
    EXPECT_TRUE(sdk.Events().empty());
}

TEST(LocalAnalyticsSdk, a_failed_append_is_logged_and_the_event_kept) {
    testing::TemporaryDirectory directory;
    // A directory occupying the log's file name makes opening it for append fail.
    std::filesystem::create_directories(directory.Path() / "analytics.jsonl");
    const LogCapture log;
    LocalAnalyticsSdk sdk{DataDirectory(directory.Path())};
    sdk.ReportEvent("level_start", {{"level_number", 1}});
    // Asserts rather than expects, because the next line indexes entry 0.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].line.find("analytics.jsonl"), std::string::npos) << log.Entries()[0].line;
    EXPECT_EQ(sdk.Events().size(), 1u);
}

}  // namespace
}  // namespace engine
