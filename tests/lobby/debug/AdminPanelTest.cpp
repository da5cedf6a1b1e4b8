/*
 * Drives the admin panel through a stepped world, with fake player data and a fake scene
 * controller in place of the real services. Fingers and keys enter through an input source, while
 * button presses are raised directly on the controls. Build must come first in each test, since it
 * creates the panel, wires its controls and services, and starts counting opens. The fakes write
 * to one shared journal, which tests compare to see which calls a press caused and clear between
 * presses.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/scenes/ISceneController.h"
#include "lobby/debug/AdminPanel.h"
#include "tests/lobby/LobbyFakes.h"

namespace Game::UI::Testing {
namespace {

using Lobby::Testing::FakePlayerData;
using Lobby::Testing::Journal;

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// Holds the given number of fingers down (ids 0..n-1) and presses the queued keys once.
class HeldFingers final : public engine::IInputSource {
public:
    // Compares the wanted count with what the feed already holds and sends only the differences,
    // so a steady count produces no new touches. Ids stop at 4, so a count above five adds
    // nothing.
    void Feed(engine::InputFeed& feed) override {
        for (int id = 0; id < 5; ++id) {
            const engine::Vector2 at{100.0f + 80.0f * static_cast<float>(id), 300.0f};
            const bool held = feed.IsFingerHeld(id);
            if (id < count && !held) feed.FingerDown(id, at);
            if (id >= count && held) feed.FingerUp(id, at);
        }
        for (std::string& key : keys) feed.KeyDown(std::move(key));
        // The strings were moved from, but the vector still has its elements; without the clear,
        // the next feed would press them again as unspecified text.
        keys.clear();
    }

    int count = 0;
    std::vector<std::string> keys;
};

// Records which scenes a battle was asked for, in the order given.
class BattleRequests final : public Scripts::Infrastructure::ISceneController {
public:
    explicit BattleRequests(Journal& journal) : journal(journal) {}

    // Journaled exactly like a plain battle request, so the journal cannot tell a restart from
    // one.
    void RestartLevel() override { MoveToBattle(); }
    void MoveToBattle() override { journal.push_back("scenes: battle of the level"); }
    void MoveToBattle(const std::string& gmScene, const std::string& envScene) override {
        journal.push_back("scenes: battle " + gmScene + " over " + envScene);
    }
    void MoveToLobby() override { journal.push_back("scenes: lobby"); }
    std::string SceneName() const override { return "LobbyArt"; }
    int LevelLoop() const override { return 0; }
    bool IsDefender() const override { return false; }
    int NumberOfTutorialLevels() const override { return 4; }
    bool IsNight() const override { return false; }
    bool IsRandomLevel() const override { return false; }

private:
    Journal& journal;
};

// The panel on a canvas object of its own, with every authored control, over journaling services; three
// levels whose gameplay and environment scenes are named apart.
class AdminPanelTest : public ::testing::Test {
protected:
    AdminPanelTest() {
        for (const char* name : {"Env_A", "Env_B", "Env_C"}) {
            levels.environmentLevels.push_back({name, false, false});
        }
        levels.gamePlayLevels = {"Gameplay_A", "Gameplay_B", "Gameplay_C"};
    }

    // Controls, fade times and services are set while the object is inactive, so they are in place
    // when the panel is activated. The frame that follows lets it start before the test subscribes
    // or sends input.
    void Build(bool isAdmin, bool buildEnabled) {
        config.isAdmin = isAdmin;
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("AdminPanel");
        object.SetActive(false);
        engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
        group.SetAlpha(0.0f);
        panel = &object.AddComponent<AdminPanel>();
        panel->openTime = 0.5f;
        panel->closeTime = 0.5f;
        panel->buildEnabled = buildEnabled;
        panel->_dropdown = object.CreateChild("Levels").AddComponent<engine::Dropdown>();
        panel->closeBtn = object.CreateChild("Close").AddComponent<engine::Button>();
        panel->goBtn = object.CreateChild("Go").AddComponent<engine::Button>();
        panel->moneyInputMoney = object.CreateChild("MoneyInput").AddComponent<engine::InputField>();
        panel->moneyBtn = object.CreateChild("MoneyButton").AddComponent<engine::Button>();
        panel->levelInput = object.CreateChild("LevelInput").AddComponent<engine::InputField>();
        panel->levelBtn = object.CreateChild("LevelButton").AddComponent<engine::Button>();
        panel->log = object.CreateChild("Log").AddComponent<engine::Text>();
        panel->Construct(config, scenes, levels, data, input);
        panel->MarkInjected();
        object.SetActive(true);
        Frames(1);
        // After the panel's own subscriptions at its start.
        opened = std::make_shared<int>(0);
        // The counter is captured by value as a shared pointer, so a panel from an earlier Build
        // keeps its own count and cannot add to the new one. IsOpened is read inside the callback
        // to catch its value at that very moment.
        panel->OnScreenOpenStart().Subscribe(object, [this, counter = opened] {
            ++*counter;
            openedAtStart = panel->IsOpened();
        });
    }

    void Frames(int count) { world.Step(count); }

    engine::LogCapture log;
    // Members are built in the order they are declared and destroyed in reverse. The journal must
    // therefore stay above the fakes that hold a reference to it, and the world above the input
    // system that is added to it.
    Journal journal;
    engine::World world{[] {
        engine::WorldSettings settings;
        // At 0.125 seconds a frame, the half-second fades set in Build last 4 frames. The step is
        // exact in binary, so added frame times do not drift past the end of a fade.
        settings.secondsPerFrame = 0.125;
        return settings;
    }()};
    engine::Input& input = world.AddSystem<engine::Input>(world.GetTime());
    // The input system takes ownership of the source; this reference lets a test change the
    // fingers and keys between frames.
    HeldFingers& fingers = input.AddSource(std::make_unique<HeldFingers>());
    engine::CurrentWorldScope current = world.MakeCurrent();
    FakePlayerData data{journal};
    BattleRequests scenes{journal};
    Configs::PlayerConfig config;
    Configs::SceneConfig levels;
    AdminPanel* panel = nullptr;
    std::shared_ptr<int> opened;
    // Empty until an open has started, so comparing it with true also fails when the callback
    // never ran.
    std::optional<bool> openedAtStart;
};

struct GateCase {
    bool isAdmin;
    bool buildEnabled;
    int fingers;
    const char* key;
    bool opens;
};

TEST_F(AdminPanelTest,
       opens_on_three_fingers_or_the_viewer_key_only_for_an_admin_in_a_build_that_enables_it) {
    // Three fingers are a minimum, since five open the panel too and two do not. Each refused row
    // after those with admin and build set breaks one gate while the input itself would be enough.
    const GateCase cases[] = {
        {true, true, 3, nullptr, true},  {true, true, 5, nullptr, true},   {true, true, 0, "F3", true},
        {true, true, 2, nullptr, false}, {true, true, 0, "F2", false},     {false, true, 5, nullptr, false},
        {false, true, 0, "F3", false},   {true, false, 3, nullptr, false}, {true, false, 0, "F3", false},
    };
    for (const GateCase& gate : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "admin " << gate.isAdmin << ", build " << gate.buildEnabled << ", " << gate.fingers
                     << " fingers, key " << (gate.key ? gate.key : "-"));
        // The previous row's panel is destroyed and a frame passes before the next is built, so
        // two panels never answer the same input.
        if (panel) engine::Destroy(panel->GetGameObject());
        Frames(1);
        Build(gate.isAdmin, gate.buildEnabled);
        fingers.count = gate.fingers;
        if (gate.key) fingers.keys.push_back(gate.key);
        // Eight frames are a full second, twice the fade, which leaves time for a wrong second
        // open to show in the count.
        Frames(8);
        EXPECT_EQ(*opened, gate.opens ? 1 : 0);
        // The source outlives each panel, so fingers left down here would still be held when the
        // next row's panel starts.
        fingers.count = 0;
        Frames(1);
    }
}

TEST_F(AdminPanelTest,
       counts_as_opened_from_the_open_start_so_held_fingers_open_it_once_until_it_has_closed) {
    Build(true, true);
    fingers.count = 3;
    // Four frames of the half-second fade and well after it: one open.
    Frames(12);
    EXPECT_EQ(*opened, 1);
    EXPECT_EQ(openedAtStart, true) << "the flag is set at the open's start, before the fade";
    EXPECT_TRUE(panel->IsOpen());

    panel->closeBtn->OnClick().Invoke();
    // Two frames are half of the four-frame close, so the panel is checked in mid-fade with three
    // fingers still down.
    Frames(2);
    EXPECT_EQ(*opened, 1) << "fingers held while it closes do not open it";
    EXPECT_TRUE(panel->IsOpened());
    // The fingers must lift before the fade ends, or they would open the panel again as soon as it
    // had closed and the IsOpened check below would fail.
    fingers.count = 0;
    Frames(4);
    EXPECT_FALSE(panel->IsOpened());
    fingers.count = 3;
    // One frame is enough because the count rises at the start of the open, not at the end of its
    // fade.
    Frames(1);
    EXPECT_EQ(*opened, 2) << "closed, it opens again";
}

TEST_F(AdminPanelTest, go_starts_the_chosen_levels_gameplay_scene_over_its_environment_and_closes) {
    Build(true, true);
    EXPECT_EQ(panel->_dropdown->Options(), (std::vector<std::string>{"Env_A", "Env_B", "Env_C"}));
    panel->Open();
    Frames(6);
    // The option's index picks from both lists: 1 gives Gameplay_B and Env_B. The scene names
    // differ between the lists, so a mix-up would show in the journal.
    panel->_dropdown->SetValue(1);
    panel->goBtn->OnClick().Invoke();
    EXPECT_EQ(journal, (Journal{"scenes: battle Gameplay_B over Env_B"}));
    Frames(6);
    EXPECT_FALSE(panel->IsOpen());

    // A level list whose gameplay scenes run short refuses the option rather than reading past them.
    levels.gamePlayLevels.pop_back();
    journal.clear();
    // The dropdown was filled with three options earlier, so index 2 can still be chosen and has
    // an environment, but the gameplay list now ends at index 1.
    panel->_dropdown->SetValue(2);
    panel->goBtn->OnClick().Invoke();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(panel->log->GetText().empty());
}

struct LevelCase {
    const char* text;
    std::optional<int> level;  // none: unchanged, and the log shows why
    const char* logged;
};

// Players see levels from 1 while the data counts from 0, so "1" stores 0 and " 12 " stores 11.
// Text outside the int range is refused as too large or too small before the sign matters.
// "-2147483648" does fit, and is refused for being below 1, so no subtraction can run past the
// lowest int.
TEST_F(AdminPanelTest, the_level_input_sets_the_level_below_the_one_shown_and_saves_or_says_why_not) {
    Build(true, true);
    const LevelCase cases[] = {
        {"1", 0, ""},
        {" 12 ", 11, ""},
        {"2147483647", intMax - 1, ""},
        {"0", std::nullopt, "Level can't be negative"},
        {"-3", std::nullopt, "Level can't be negative"},
        {"-2147483648", std::nullopt, "Level can't be negative"},
        {"2147483648", std::nullopt, "'2147483648' is too large or too small"},
        {"99999999999999999999", std::nullopt, "'99999999999999999999' is too large or too small"},
        {"two", std::nullopt, "'two' is not a whole number"},
        {"3.5", std::nullopt, "'3.5' is not a whole number"},
        {"", std::nullopt, "'' is not a whole number"},
    };
    for (const LevelCase& input : cases) {
        SCOPED_TRACE(input.text);
        // Seven is not the result of any accepted row, so a level still at 7 means that the press
        // changed nothing.
        data.data.Level = 7;
        journal.clear();
        panel->log->SetText("");
        panel->levelInput->SetText(input.text);
        panel->levelBtn->OnClick().Invoke();
        EXPECT_EQ(data.data.Level, input.level.value_or(7));
        // An accepted level is saved exactly once, and a refused one is not saved at all.
        EXPECT_EQ(journal, input.level ? Journal{"data: save"} : Journal{});
        EXPECT_EQ(panel->log->GetText(), input.logged);
    }
}

struct MoneyCase {
    int before;
    const char* text;
    int after;
    const char* logged;
};

// The typed amount may span 64 bits while money is an int, so the sum is clamped to the int range.
// From -5, adding -2147483647 would give -2147483652 and stops at intMin. From intMax - 5, adding
// 9223372036854775807 would overflow even 64 bits, yet must end at intMax. Refused text leaves the
// money as it was.
TEST_F(AdminPanelTest, the_money_input_adds_any_whole_number_saturated_to_the_money_range) {
    Build(true, true);
    int changes = 0;
    const engine::DisposablePtr counting = data.OnMoneyChange().Subscribe([&changes] { ++changes; });
    const MoneyCase cases[] = {
        {1000, "-500", 500, ""},
        {1000, "+250", 1250, ""},
        {10, "2147483647", intMax, ""},
        {intMax - 5, "9223372036854775807", intMax, ""},
        {-5, "-2147483647", intMin, ""},
        {intMax, "-9223372036854775808", intMin, ""},
        {100, "9223372036854775808", 100, "'9223372036854775808' is too large or too small"},
        {100, "12x", 100, "'12x' is not a whole number"},
        {100, "- 4", 100, "'- 4' is not a whole number"},
    };
    for (const MoneyCase& money : cases) {
        SCOPED_TRACE(money.text);
        data.data.Money = money.before;
        // Zeroed after the starting money is written, so the count covers the button press alone.
        changes = 0;
        panel->log->SetText("");
        panel->moneyInputMoney->SetText(money.text);
        panel->moneyBtn->OnClick().Invoke();
        EXPECT_EQ(data.data.Money, money.after);
        EXPECT_EQ(panel->log->GetText(), money.logged);
        // Asks for at least one notification on an accepted amount and none on a refused one; it
        // does not fix the exact number.
        EXPECT_EQ(changes > 0, std::string(money.logged).empty()) << "OnMoneyChange raised for a change";
    }
    // The callback refers to the local counter, while the data it listens to is a fixture member
    // that outlives this function.
    counting->Dispose();
}

}  // namespace
}  // namespace Game::UI::Testing
