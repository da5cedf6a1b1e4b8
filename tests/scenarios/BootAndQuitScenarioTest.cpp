/*
 * Boots the whole game through ScenarioFixture, lets it run a set number of frames, and judges the
 * run from outside: by the exit code, the order of lines in the captured log and the saved store.
 * The first test runs once to the end of its frames and once with a scripted quit, and checks the
 * record a new player leaves. The second runs the game twice in one test with an edited record in
 * between, so it depends on the store outlasting a run and on the log being cleared before the
 * next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/src/ExitCode.h"
#include "foundation/data/PlayerDataJson.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Order matters as well as content: the test compares with ElementsAreArray, so a field added,
// dropped or moved in the saved record has to be changed here too.
const std::vector<std::string> recordKeys{"Level",
                                          "RealLevel",
                                          "Money",
                                          "CurrentDroneID",
                                          "DronePurchaseStatuses",
                                          "CurrentMachineGunID",
                                          "MachineGunPurchaseStatuses",
                                          "CurrentRocketID",
                                          "RocketPurchaseStatuses",
                                          "SpecialWeapon",
                                          "isTutorialDone",
                                          "tutorialStage",
                                          "isSoundOn",
                                          "isMusicOn",
                                          "isVibrationOn",
                                          "LastLevelResult",
                                          "LastWaveData",
                                          "appVersion"};

// ordered_json hands its keys out in the order of the text; the plain json type would sort them by
// name and hide the record's real order.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The index of the first log line holding the fragment; -1 when none does.
int LineOf(const engine::LogCapture& log, const std::string& fragment) {
    const std::vector<std::string> lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(fragment) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

struct QuitCase {
    const char* name;
    int frames;
    // A scripted quit at this frame, or none.
    int quitAtFrame;
};

class BootAndQuit : public ScenarioFixture, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(BootAndQuit, reaches_the_lobby_then_quits_leaving_a_new_saved_record) {
    if (GetParam().quitAtFrame > 0) {
        const std::filesystem::path input = temporary.Path() / "input.jsonl";
        engine::testing::WriteWholeFile(input, R"({"frame": )" + std::to_string(GetParam().quitAtFrame) +
                                                   R"(, "quit": true})"
                                                   "\n");
        options.inputFile = input;
    }

    ASSERT_EQ(Run(GetParam().frames), dronegame::ExitCode::success) << ::testing::PrintToString(log.Lines());

    const int lobby = LineOf(log, "OnSceneLoaded(Lobby)");
    ASSERT_GE(lobby, 0) << ::testing::PrintToString(log.Lines());
    EXPECT_LT(LineOf(log, "[PlayerDataController] Json is empty"), lobby);
    EXPECT_GT(LineOf(log, "[PlayerDataController] Game close"), lobby);
    const int quit = LineOf(log, "quit after ");
    ASSERT_GT(quit, lobby);
    // The fragment is 11 characters long, so the text cut here starts at the number; stoi stops at
    // the first character that is not a digit.
    const int framesRun = std::stoi(log.Lines()[quit].substr(log.Lines()[quit].find("quit after ") + 11));
    // With 1000 frames allowed and a quit scripted at 200 the log must say 200; with 300 frames
    // and no quit (0) it must say 300.
    EXPECT_EQ(framesRun, GetParam().quitAtFrame > 0 ? GetParam().quitAtFrame : GetParam().frames);
    const nlohmann::ordered_json store = Store();
    ASSERT_TRUE(store.contains("PlayerData")) << store.dump();
    // The store holds the record as a string of JSON inside its own JSON, so it is parsed a second
    // time before its keys can be read.
    const std::string stored = store["PlayerData"].get<std::string>();
    EXPECT_THAT(KeysOf(nlohmann::ordered_json::parse(stored)), ElementsAreArray(recordKeys));
    const Scripts::Infrastructure::PlayerData record = Scripts::Infrastructure::PlayerDataFromJson(stored);
    EXPECT_EQ(record.appVersion, "2.18");
    EXPECT_EQ(record.RealLevel, 0);
    EXPECT_EQ(record.LastLevelResult, Scripts::Infrastructure::Enum::LevelResultType::None);
}

INSTANTIATE_TEST_SUITE_P(EndOfFramesAndScriptedQuit, BootAndQuit,
                         ::testing::Values(QuitCase{"at_the_end_of_its_frames", 300, 0},
                                           QuitCase{"at_a_scripted_quit", 1000, 200}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

using SecondBoot = ScenarioFixture;

TEST_F(SecondBoot, reads_the_saved_record_back_and_keeps_it) {
    ASSERT_EQ(Run(120), dronegame::ExitCode::success);
    nlohmann::ordered_json store = Store();
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(store["PlayerData"].get<std::string>());
    record["Level"] = 3;
    record["Money"] = 750;
    const std::string edited = record.dump();
    store["PlayerData"] = edited;
    WriteStore(store);
    // Without this the first run's lines would still be there, and the checks below would mix them
    // with what the second run logged.
    log.Clear();

    ASSERT_EQ(Run(120), dronegame::ExitCode::success);

    EXPECT_TRUE(log.Contains("[PlayerDataController] Json: " + edited));
    EXPECT_THAT(log.Lines(), Not(::testing::Contains(HasSubstr("Json is empty"))));
    EXPECT_THAT(log.Lines(), Not(::testing::Contains(HasSubstr("Save will be recreated"))));
    EXPECT_THAT(log.Lines(), Not(::testing::Contains(HasSubstr("Regenerating"))));
    const Scripts::Infrastructure::PlayerData kept =
        Scripts::Infrastructure::PlayerDataFromJson(Store()["PlayerData"].get<std::string>());
    EXPECT_EQ(kept.Level, 3);
    EXPECT_EQ(kept.Money, 750);
}

}  // namespace
}  // namespace Game::Scenarios::Testing
