/*
 * Checks the JSON text form of level progression rows: writing and reading back, the error text
 * for input that is no record, and the removal of repeated keys.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/progress/LevelProgressionRecord.h"

namespace Game {
namespace {

using Rows = std::vector<LevelProgressionRow>;

TEST(LevelProgressionRecordTest, WritesCompactRowsAndReadsThemBack) {
    const Rows rows{{"level_number", "3"}, {"result", "game_closed"}, {"level_name", "Caf\u00e9 \"7\""}};
    const std::string text = LevelProgressionToJson(rows);
    // Only the first 47 characters are compared, ending inside the second row, so the test does
    // not fix how the accent and quotes are escaped; the round trip below covers those.
    EXPECT_EQ(text.substr(0, 47), R"({"rows":[{"key":"level_number","value":"3"},{"k)");
    EXPECT_EQ(LevelProgressionFromJson(text), rows);
    EXPECT_EQ(LevelProgressionFromJson(R"({"rows":[]})"), Rows{});
}

TEST(LevelProgressionRecordTest, TextThatIsNoRecordSaysWhatIsWrong) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"rows":[{"key":"a","val)", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"row":[]})", "no \"rows\" list"},
        {R"({"rows":{"key":"a"}})", "no \"rows\" list"},
        {R"({"rows":[{"key":"a","value":"b"},{"key":"c","value":3}]})", "row 1 is not"},
        {R"({"rows":["a"]})", "row 0 is not"},
        {R"({"rows":[[[[[[[[[[[{"key":"a","value":"b"}]]]]]]]]]]]})", "not JSON"},
    };
    // Each problem is only a fragment of the message. Rows are counted from zero, so a bad second
    // row is reported as row 1.
    for (const auto& c : cases) {
        try {
            LevelProgressionFromJson(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
}

TEST(LevelProgressionRecordTest, AKeyRepeatedByHandKeepsItsFirstRow) {
    const Rows rows{
        {"result", "game_closed"}, {"time", "4"}, {"result", "win"}, {"time", "9"}, {"wave", "1"}};
    // The later win and 9 are dropped, and the surviving rows keep their order.
    EXPECT_EQ(FirstRowOfEachKey(rows), (Rows{{"result", "game_closed"}, {"time", "4"}, {"wave", "1"}}));
}

}  // namespace
}  // namespace Game
