/*
 * Follows the player's switches, an SDK account and the testers' panel through a booted game,
 * checking live objects against the store file on disk. A restart is a second Boot after the first
 * game's block has ended; both use the fixture's data directory, which carries the save over.
 * Input is either a direct call on a widget or scripted lines keyed by frame number, and those
 * have to be added before the frames they name are stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/IAudioManager.h"
#include "engine/content/ContentRoot.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/sdk/LocalAttributionSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "lobby/debug/AdminPanel.h"
#include "lobby/settings/SettingsScreen.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SettingsScenario : public ScenarioFixture {};

TEST_F(SettingsScenario, switches_are_kept_across_a_restart_through_the_quits_save) {
    {
        // The block destroys this game before the second boot, so the two do not use the data
        // directory at the same time.
        const auto game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        engine::di::Scope& application = ApplicationScope(*game);
        auto& settings = application.Resolve<UI::SettingsScreen>();
        auto& audio = application.Resolve<engine::IAudioManager>();
        auto& data = application.Resolve<Scripts::Infrastructure::IPlayerDataController>();
        EXPECT_EQ(audio.MasterVolume(), 1.0f);

        // No step or quit comes between the switch and the read of the store, so the sound setting
        // has to be written by the switch itself.
        settings.volumeToggle->SetIsOn(false);
        EXPECT_EQ(audio.MasterVolume(), 0.0f);
        EXPECT_THAT(Store()["PlayerData"].get<std::string>(), ::testing::HasSubstr("\"isSoundOn\":false"));
        // Unlike sound, this switch changes only the data in memory at first: the file still says
        // true while the live record says false.
        settings.musicToggle->SetIsOn(false);
        EXPECT_FALSE(data.Data().isMusicOn);
        EXPECT_THAT(Store()["PlayerData"].get<std::string>(), ::testing::HasSubstr("\"isMusicOn\":true"))
            << "the music switch waits for the next save";
        game->Quit();
    }
    // Read between the two games, so the new value can only have been written as the first one
    // shut down.
    EXPECT_THAT(Store()["PlayerData"].get<std::string>(), ::testing::HasSubstr("\"isMusicOn\":false"));

    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300);
    engine::di::Scope& application = ApplicationScope(*game);
    auto& settings = application.Resolve<UI::SettingsScreen>();
    EXPECT_FALSE(settings.volumeToggle->IsOn());
    EXPECT_FALSE(settings.musicToggle->IsOn());
    // Vibration was not touched, so it has to come back on; a restart that simply lost or cleared
    // the switches would fail here.
    EXPECT_TRUE(settings.vibrationToggle->IsOn());
    EXPECT_EQ(application.Resolve<engine::IAudioManager>().MasterVolume(), 0.0f) << "a silent start";
}

// The player's road: the lobby's settings button, the vibration and sound switches clicked, the screen
// closed, and a restart that finds them as left.
TEST_F(SettingsScenario, the_lobbys_button_opens_the_settings_and_clicked_switches_survive_a_restart) {
    {
        const auto game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        engine::World& world = game->GetWorld();
        world.Step(30);
        auto& settings = ApplicationScope(*game).Resolve<UI::SettingsScreen>();
        ASSERT_FALSE(settings.IsOpen());
        // The first click is set two frames ahead, so that its frame has not passed when the
        // source is added.
        const std::uint64_t at = world.GetTime().FrameCount() + 2;
        // Builds one scripted click as a JSON line. With at = 100, an offset of 40 gives {"frame":
        // 140, "click": "..."}.
        auto line = [at](int offset, const std::string& path) {
            return "{\"frame\": " + std::to_string(at + static_cast<std::uint64_t>(offset)) +
                   ", \"click\": \"" + path + "\"}\n";
        };
        game->GetInput().AddSource(engine::ScriptedInputSource::FromText(
            line(0, "LobbyScreen/SettingsButton") + line(40, "SettingsScreen/VibrationToggle") +
                line(50, "SettingsScreen/SoundToggle"),
            "settings.jsonl"));
        // The steps are split around the script. These 30 frames cover only the first click, at 2
        // frames from now, and the opening of the screen; the next 30 reach the clicks at 42 and
        // 52.
        world.Step(30);
        EXPECT_TRUE(settings.IsOpen()) << ::testing::PrintToString(log.Lines());
        world.Step(30);
        EXPECT_FALSE(settings.vibrationToggle->IsOn());
        EXPECT_FALSE(settings.volumeToggle->IsOn());
        EXPECT_EQ(ApplicationScope(*game).Resolve<engine::IAudioManager>().MasterVolume(), 0.0f);
        // Both switches save at once.
        const std::string stored = Store()["PlayerData"].get<std::string>();
        EXPECT_THAT(stored, ::testing::HasSubstr("\"isSoundOn\":false"));
        EXPECT_THAT(stored, ::testing::HasSubstr("\"isVibrationOn\":false"));
        // Calls the button's handlers directly instead of scripting a click. No Quit follows in
        // this block, as the store already holds both switches.
        settings.closeBtn->OnClick().Invoke();
        world.Step(30);
        EXPECT_FALSE(settings.IsOpen());
    }
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300);
    auto& settings = ApplicationScope(*game).Resolve<UI::SettingsScreen>();
    EXPECT_FALSE(settings.volumeToggle->IsOn());
    EXPECT_TRUE(settings.musicToggle->IsOn());
    EXPECT_FALSE(settings.vibrationToggle->IsOn());
    EXPECT_EQ(ApplicationScope(*game).Resolve<engine::IAudioManager>().MasterVolume(), 0.0f);
}

TEST_F(SettingsScenario, the_attribution_account_starts_the_sdk_and_reaches_no_log_event_or_store) {
    const std::string developerKey = "Ab12Cd34Ef56Gh78Ij90Kl";
    const std::string appId = "1234567890";
    // The account file has to be in place before the boot, and the data directory may not exist
    // yet.
    std::filesystem::create_directories(DataDirectory());
    engine::testing::WriteWholeFile(
        DataDirectory() / "sdk-accounts.json",
        "{\"attributionDevKey\": \"" + developerKey + "\", \"storeAppId\": \"" + appId + "\"}");
    {
        const auto game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        auto& attribution = ApplicationScope(*game).Resolve<engine::IAttributionSdk>();
        // The cast on a pointer gives null if another implementation is bound, which the assert
        // reports. The counts used below belong to the local class, so the interface alone is not
        // enough.
        auto* local = dynamic_cast<engine::LocalAttributionSdk*>(&attribution);
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->InitializeCount(), 1u);
        EXPECT_TRUE(local->WasInitializedWith(developerKey, appId));
        // Quits before the log and files are searched, so that whatever the shutdown writes is
        // searched as well.
        game->Quit();
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(developerKey), std::string::npos) << line;
        EXPECT_EQ(line.find(appId), std::string::npos) << line;
    }
    // The file is searched as raw text, not parsed, so the key would be found under any name and
    // inside nested strings.
    const std::string store = engine::testing::ReadWholeFile(StoreFile());
    EXPECT_EQ(store.find(developerKey), std::string::npos);
    // A run may leave no events file, and then there is nothing to search.
    if (std::filesystem::exists(DataDirectory() / "analytics.jsonl")) {
        const std::string events = engine::testing::ReadWholeFile(DataDirectory() / "analytics.jsonl");
        EXPECT_EQ(events.find(developerKey), std::string::npos);
        EXPECT_EQ(events.find(appId), std::string::npos);
    }
}

// The shipped panel over a copy of the content whose player is an admin: the build's switch decides
// whether the viewer's key opens it; once open, its level input and Go run through the real scene flow.
TEST_F(SettingsScenario, the_testers_panel_opens_only_as_built_and_its_go_loads_the_chosen_levels_scenes) {
    const std::filesystem::path content = temporary.Path() / "content";
    std::filesystem::copy(engine::ContentRoot::SourceTree().Directory(), content,
                          std::filesystem::copy_options::recursive);
    nlohmann::ordered_json player =
        nlohmann::ordered_json::parse(engine::testing::ReadWholeFile(content / "configs" / "player.json"));
    // Set in the copied configuration before the boot, since the game reads its content from there
    // once it starts.
    player["isAdmin"] = true;
    engine::testing::WriteWholeFile(content / "configs" / "player.json", player.dump());
    options.contentDirectory = content;

    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    UI::AdminPanel* panel = nullptr;
    for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots()) {
        // Passing true reaches inactive objects too, so the panel is found even if its object is
        // switched off.
        if (auto* found = root->GetComponentInChildren<UI::AdminPanel>(true)) panel = found;
    }
    ASSERT_NE(panel, nullptr);
    // Every call adds one more input source; the earlier ones stay, but their frames have already
    // passed.
    auto script = [&](const std::string& events) {
        game->GetInput().AddSource(engine::ScriptedInputSource::FromText(events, "panel.jsonl"));
    };
    // Reads the frame counter at the moment of the call: at frame 400, frame(0) gives "402". Each
    // script line is therefore built just before the steps that play it.
    auto frame = [&](int offset) { return std::to_string(world.GetTime().FrameCount() + 2 + offset); };

    script("{\"frame\": " + frame(0) + ", \"key\": \"F3\"}\n");
    world.Step(30);
    // The expected value is the build's own constant, so this check holds for builds with the
    // panel and without it.
    EXPECT_EQ(panel->IsOpen(), UI::AdminPanel::BuildEnablesPanel()) << "the build's own switch";

    // Overrides the build's choice on this one panel, so the rest of the test runs the same way in
    // either build.
    panel->buildEnabled = true;
    script("{\"frame\": " + frame(0) + ", \"key\": \"F3\"}\n");
    world.Step(30);
    ASSERT_TRUE(panel->IsOpen());
    // The typed level counts from 1 and the stored one from 0: 0 would become -1 and is refused,
    // while 3 is stored as 2.
    panel->levelInput->SetText("0");
    script("{\"frame\": " + frame(0) + ", \"click\": \"AdminPanel/LevelButton\"}\n");
    world.Step(5);
    EXPECT_EQ(panel->log->GetText(), "Level can't be negative");
    panel->levelInput->SetText("3");
    script("{\"frame\": " + frame(0) + ", \"click\": \"AdminPanel/LevelButton\"}\n");
    world.Step(5);
    // The comma belongs to the search text: without it, a stored level of 20 would match too.
    EXPECT_THAT(Store()["PlayerData"].get<std::string>(), ::testing::HasSubstr("\"Level\":2,"));

    const auto& levels = ApplicationScope(*game).Resolve<Configs::SceneConfig>();
    ASSERT_EQ(panel->_dropdown->Options().size(), levels.environmentLevels.size());
    // The dropdown's index is used for both scene lists, so 5 picks the sixth entry of each.
    panel->_dropdown->SetValue(5);
    script("{\"frame\": " + frame(0) + ", \"click\": \"AdminPanel/GoButton\"}\n");
    // These steps play the click before the wait subscribes. The load must still be under way
    // after them, because an event announced earlier would not be counted.
    world.Step(5);
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    std::vector<std::string> loaded;
    for (engine::Scene* scene : world.GetSceneManager().LoadedScenes()) loaded.push_back(scene->Name());
    // Compares order and length too, so a lobby scene left loaded would fail.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Start", levels.environmentLevels[5].sceneName,
                                                levels.gamePlayLevels[5]}));
    world.Step(30);
    EXPECT_FALSE(panel->IsOpen()) << "closed after Go";
}

}  // namespace
}  // namespace Game::Scenarios::Testing
