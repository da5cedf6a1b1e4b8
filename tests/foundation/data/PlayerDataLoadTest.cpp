/*
 * Checks what the controller does with the stored text when Initialize loads it: keep the record,
 * or replace it with a new one. Each test builds a PlayerDataFixture, which puts the given text in
 * the store and constructs the controller without loading, and then calls Initialize itself. The
 * large table compares the complete log, the resulting level and version, and the untouched store.
 * The smaller tests cover a first start, a newer running version, and access before the load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "foundation/data/PlayerDataJson.h"
#include "tests/foundation/data/PlayerDataFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

using engine::LogLevel;
using Testing::PlayerDataFixture;

// Pairs a message with its level so that whole logs can be compared as vectors; a right text at
// the wrong level then counts as a difference.
struct LogLine {
    LogLevel level;
    std::string line;

    friend bool operator==(const LogLine&, const LogLine&) = default;
    // Lets a failed comparison print readable lines. A level that is neither Info nor Warning is
    // printed as an error.
    friend std::ostream& operator<<(std::ostream& out, const LogLine& l) {
        return out << (l.level == LogLevel::Info      ? "info: "
                       : l.level == LogLevel::Warning ? "warning: "
                                                      : "error: ")
                   << l.line;
    }
};

// Keeps the order of the entries, so comparing the result also catches lines that are missing,
// added or swapped.
std::vector<LogLine> LinesOf(const engine::LogCapture& log) {
    std::vector<LogLine> lines;
    for (const auto& entry : log.Entries()) lines.push_back({entry.level, entry.line});
    return lines;
}

// A stored record at level 5, so a kept record is told from a new one.
std::string RecordWithVersion(const std::string& version) {
    // The other members stay at their defaults, which is why RecordLine can spell out zeros for
    // them.
    PlayerData record;
    record.Level = 5;
    record.appVersion = version;
    return PlayerDataToJson(record);
}

LogLine Info(std::string line) {
    return {LogLevel::Info, std::move(line)};
}
LogLine Warning(std::string line) {
    return {LogLevel::Warning, std::move(line)};
}

// The raw text is logged before it is judged, so this line comes first in every case of the table,
// with nothing after the colon when no text is stored.
LogLine JsonLine(const std::string& stored) {
    return Info("[PlayerDataController] Json: " + stored);
}

// The whole record is one log entry with line breaks inside it, not one entry per member. It is
// expected as soon as the text could be read, before the version is judged: a 2.17 record is
// logged with level 5 and only then replaced by one with level 0.
LogLine RecordLine(int level, const std::string& version) {
    return Info("[PlayerDataController] PlayerData:\nLevel: " + std::to_string(level) +
                "\nRealLevel: 0\nMoney: 0\nCurrentDroneID: 0\nCurrentMachineGunID: 0\nCurrentRocketID: 0\n"
                "appVersion: " +
                version);
}

TEST(PlayerDataLoad, the_version_rule_keeps_2_18_and_later_and_replaces_the_rest) {
    struct Case {
        std::string name;
        std::optional<std::string> stored;
        int expectedLevel;
        std::vector<LogLine> expectedLog;
    };
    const std::string noVersion = R"({"Level":5})";
    const std::string negativeLevel = R"({"Level":-3,"appVersion":"2.18"})";
    const std::string wrongType = R"({"Level":5,"Money":"lots","appVersion":"2.18"})";
    // The 5000 brackets are left open on purpose. The object is level 1 and the first bracket
    // stands at byte 27 as level 2, so level 17 opens at byte 42, the byte in the expected
    // message.
    const std::string tooDeep = R"({"Level":5,"LastWaveData":)" + std::string(5000, '[');
    const std::string hugeNumber = R"({"Level":5,"RealLevel":1e999,"appVersion":"2.18"})";
    // The version is compared by major part first and then by minor: 3.0 is kept although its
    // minor is 0, and 1.99 is replaced although 99 is more than 18. A third part does no harm, as
    // 2.18.3 shows, but a minor part is required, so a bare 3 counts as unreadable. Text that
    // cannot be read as a record never reaches the record line and is replaced with a warning.
    const std::vector<Case> cases{
        {"no key", std::nullopt, 0, {JsonLine(""), Info("[PlayerDataController] Json is empty")}},
        {"empty text", "", 0, {JsonLine(""), Info("[PlayerDataController] Json is empty")}},
        {"2.18", RecordWithVersion("2.18"), 5, {JsonLine(RecordWithVersion("2.18")), RecordLine(5, "2.18")}},
        {"2.18.3",
         RecordWithVersion("2.18.3"),
         5,
         {JsonLine(RecordWithVersion("2.18.3")), RecordLine(5, "2.18.3")}},
        {"3.0", RecordWithVersion("3.0"), 5, {JsonLine(RecordWithVersion("3.0")), RecordLine(5, "3.0")}},
        {"2.17",
         RecordWithVersion("2.17"),
         0,
         {JsonLine(RecordWithVersion("2.17")), RecordLine(5, "2.17"),
          Info("[PlayerDataController] App version is old: 2.17. Save will be recreated.")}},
        {"1.99",
         RecordWithVersion("1.99"),
         0,
         {JsonLine(RecordWithVersion("1.99")), RecordLine(5, "1.99"),
          Info("[PlayerDataController] App version is old: 1.99. Save will be recreated.")}},
        {"empty version",
         RecordWithVersion(""),
         0,
         {JsonLine(RecordWithVersion("")), RecordLine(5, ""),
          Info("[PlayerDataController] Json have not app version"),
          Warning("App version is empty. Regenerating data model")}},
        {"no version key",
         noVersion,
         0,
         {JsonLine(noVersion), RecordLine(5, ""), Info("[PlayerDataController] Json have not app version"),
          Warning("App version is empty. Regenerating data model")}},
        {"unparsable version",
         RecordWithVersion("two.eighteen"),
         0,
         {JsonLine(RecordWithVersion("two.eighteen")), RecordLine(5, "two.eighteen"),
          Warning(
              "[PlayerDataController] App version is unreadable: two.eighteen. Save will be recreated.")}},
        {"version without minor",
         RecordWithVersion("3"),
         0,
         {JsonLine(RecordWithVersion("3")), RecordLine(5, "3"),
          Warning("[PlayerDataController] App version is unreadable: 3. Save will be recreated.")}},
        {"negative level",
         negativeLevel,
         0,
         {JsonLine(negativeLevel),
          Warning("[PlayerDataController] Json is unreadable: Level is negative. Save will be recreated.")}},
        {"wrong kind of value",
         wrongType,
         0,
         {JsonLine(wrongType),
          Warning("[PlayerDataController] Json is unreadable: Money is not a 32-bit integer. Save will be "
                  "recreated.")}},
        {"nested far too deep",
         tooDeep,
         0,
         {JsonLine(tooDeep),
          Warning("[PlayerDataController] Json is unreadable: the text is nested deeper than a "
                  "record (byte 42). Save will be recreated.")}},
        {"number beyond a double",
         hugeNumber,
         0,
         {JsonLine(hugeNumber),
          Warning("[PlayerDataController] Json is unreadable: the text has a number beyond "
                  "the range of a double (byte 28). Save will be recreated.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerDataFixture fixture(c.stored);
        // Created after the fixture, so it holds only what Initialize logs.
        engine::LogCapture log;
        fixture.controller.Initialize();

        EXPECT_EQ(LinesOf(log), c.expectedLog);
        EXPECT_EQ(fixture.controller.Data().Level, c.expectedLevel);
        // The fixture runs as 2.18 by default, so the record ends with that version in every case,
        // even where 2.18.3 or 3.0 was stored and kept.
        EXPECT_EQ(fixture.controller.Data().appVersion, "2.18");
        EXPECT_EQ(fixture.WritesSinceStart(), 0u) << "the load wrote to the store";
        // The old text stays in the store even when the record in memory was replaced; it is
        // overwritten only by a later save. A missing key reads as an empty text here.
        EXPECT_EQ(fixture.Stored(), c.stored.value_or(""));
    }
}

TEST(PlayerDataLoad, a_first_start_gives_a_new_record_with_empty_charges_and_every_switch_on) {
    PlayerDataFixture fixture;
    fixture.controller.Initialize();

    PlayerData expected;
    expected.appVersion = "2.18";
    EXPECT_EQ(fixture.controller.Data(), expected);
    // Stored() would give an empty text for a missing key as well as for an empty value, so the
    // key itself is checked.
    EXPECT_FALSE(fixture.store.HasKey("PlayerData"));
}

// The running version differs from the stored one here, which shows that the stamp comes from the
// application and not from the record.
TEST(PlayerDataLoad, a_kept_record_takes_the_running_version_in_memory_only) {
    const std::string stored = RecordWithVersion("2.18");
    PlayerDataFixture fixture(stored, "2.19.1");
    fixture.controller.Initialize();

    EXPECT_EQ(fixture.controller.Data().Level, 5);
    EXPECT_EQ(fixture.controller.Data().appVersion, "2.19.1");
    EXPECT_EQ(fixture.Stored(), stored);
}

TEST(PlayerDataLoad, the_data_is_unavailable_before_the_load) {
    // The constructor of the fixture only wires the controller; Initialize is left out on purpose.
    PlayerDataFixture fixture(RecordWithVersion("2.18"));
    EXPECT_THROW(fixture.controller.Data(), std::logic_error);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
