/*
 * Drives a waves controller from its first activation to the battle's end and checks the events it
 * raises and the strip of wave cells. Tests set the enemy and ally counts and raise the list
 * change by hand, and a running wave decides its outcome on that change. Events of the bus and of
 * the controller are written to one journal of strings, so one comparison covers content and
 * order. The fixture builds the application scope, makes the strip from it, and then builds the
 * environment scope that binds the strip. A test then calls Make, and ActivateNextStep begins each
 * wave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle-ui/waves/ProgressionCell.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/waves/Wave.h"
#include "battlefield/waves/WavesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/di/ScopeObjects.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Infrastructure::Testing {
namespace {

using Units::Team;

// Counts the test sets; a list change is raised by the test.
class CountingUnits final : public ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    Units::IDamageble* NearestTarget(Team, engine::Vector3) override { return nullptr; }
    // Comparing the two truths gives the player's team the value of `defender` and any other team
    // the opposite: with false, the player attacks and the enemy defends.
    bool IsDefender(Team team) const override { return defender == (team == Team::Player); }
    float NearestTargetDistance(Team, engine::Vector3) override { return 0.0f; }
    void AddUnit(Units::UnitController&) override {}
    int NumberOfEnemies() override { return enemies; }
    int NumberOfAllies() override { return allies; }
    std::vector<Units::IDamageble*> CurrentDamageTarget(Team, engine::Vector3, float) override { return {}; }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override { return 0.0f; }

    // Both counts are stored before the event is raised, because listeners read them while Execute
    // runs.
    void Change(int enemyCount, int allyCount) {
        enemies = enemyCount;
        allies = allyCount;
        listChange.Execute();
    }

    // One on each side at first, so neither counts as gone until a test says so.
    int enemies = 1;
    int allies = 1;
    bool defender = false;

private:
    engine::ReactiveCommand<> listChange;
};

// Player data kept in memory: tests write the record directly, while saving does nothing and
// purchases are refused.
class LevelData final : public IPlayerDataController {
public:
    engine::ReactiveCommand<>& OnSpecialWeaponDataUpdate() override { return update; }
    // Shares its command with the special weapon update, so raising one would notify the listeners
    // of both.
    const engine::IObservable<engine::Unit>& OnMoneyChange() const override { return update; }
    engine::ReactiveCommand<DroneUpgradeType>& OnDroneDataUpdate() override { return droneUpdate; }
    PlayerData& Data() override { return record; }
    const PlayerData& Data() const override { return record; }
    void CompleteTutorial() override {}
    void IncrementMoney(int) override {}
    void Save() override {}
    bool BuyMachineGun(int) override { return false; }
    bool BuyRocket(int) override { return false; }
    bool BuyDrone(int) override { return false; }

    PlayerData record;

private:
    engine::ReactiveCommand<> update;
    engine::ReactiveCommand<DroneUpgradeType> droneUpdate;
};

// A waves controller with `waveCount` waves, each switching on one inactive group, over a stand-in
// registry, and the wave strip with a cell template of three looks; the bus is journalled.
class Waves : public ::testing::Test {
protected:
    // One installer serves both scopes, chosen by the flag: the application scope gets the bus and
    // the player data, the environment scope gets the unit registry and the strip.
    class Bindings final : public engine::di::IInstaller {
    public:
        Bindings(Waves& fixture, bool environment) : fixture(fixture), environment(environment) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            if (!environment) {
                builder.BindInstance(fixture.events);
                builder.BindInstance<IPlayerDataController>(fixture.data);
                return;
            }
            builder.BindInstance<ILevelUnitsContainer>(fixture.units);
            // Dereferences the strip, so the strip must have been made before the environment
            // scope is installed.
            builder.BindInstance(*fixture.strip);
        }

    private:
        Waves& fixture;
        bool environment;
    };

    Waves() {
        // The injectors are registered and provided before a scope instantiates the components
        // that need them.
        injectors.Add<Wave>();
        injectors.Add<WavesController>();
        injectors.Add<UI::WaveCellsController>();
        world.GetServices().Provide(injectors);
        application.Install(applicationBindings);
        application.Build();
        const engine::ObjectTemplate stripTemplate("Strip", [this](engine::GameObject& root) {
            auto& made = root.AddComponent<UI::WaveCellsController>();
            made.root = root.AddComponent<engine::RectTransform>();
            made.bgLine = root.CreateChild("Line").AddComponent<engine::RectTransform>();
            // The width of 10 is there to be replaced once the cells are made, while the height of
            // 8 has to survive; the strip test checks both.
            made.bgLine->SetSizeDelta({10.0f, 8.0f});
            made.missionNumber = root.CreateChild("Mission").AddComponent<engine::Text>();
            made.cellPrefab.path = "cell";
            made.cellPrefab.asset = cellTemplate;
        });
        strip = application.Instantiate(stripTemplate, canvas.GetTransform())
                    .GetComponent<UI::WaveCellsController>();
        // Gives the strip its start before a waves controller exists, so it is already listening
        // when the first events come.
        world.Step();
        scope =
            std::make_unique<engine::di::Scope>("environment", application, engine::di::ScopeObjects::None());
        scope->Install(bindings);
        scope->Build();
        // The entry gets " active" when the wave's group is already on as the event arrives, which
        // proves that activation comes before the announcement. The index is checked first,
        // because a start past the last wave has no group.
        events.OnWaveStart().Subscribe(canvas, [this](const WaveData& wave) {
            journal.push_back("WaveStart " + std::to_string(wave.Index) + " " + wave.LevelType +
                              (wave.Index < static_cast<int>(groups.size()) &&
                                       groups[static_cast<std::size_t>(wave.Index)]->ActiveSelf()
                                   ? " active"
                                   : ""));
        });
        events.OnWaveEnd().Subscribe(canvas, [this](const WaveData& wave) {
            journal.push_back("WaveEnd " + std::to_string(wave.Index) + " " + wave.LevelType);
        });
        events.OnGameEnd().Subscribe(canvas, [this](bool won) { journal.push_back(won ? "Won" : "Lost"); });
    }

    // Made and started; `missing` leaves a wave's first activation entry pointing at nothing.
    WavesController& Make(int waveCount, int missing = -1) {
        const engine::ObjectTemplate level("Waves", [this, waveCount, missing](engine::GameObject& root) {
            root.AddComponent<WavesController>();
            for (int i = 0; i < waveCount; ++i) {
                engine::GameObject& waveObject = root.CreateChild("Wave " + std::to_string(i + 1));
                auto& wave = waveObject.AddComponent<Wave>();
                engine::GameObject& group = waveObject.CreateChild("Units");
                // Switched off here, so a test can see that the wave is what switched it on.
                group.SetActive(false);
                groups.push_back(&group);
                // Goes in before the real group, so the wave has to get past the empty entry to
                // reach the group.
                if (i == missing) wave.activationObjects.emplace_back();
                wave.activationObjects.emplace_back(&group);
            }
        });
        // Made through the environment scope, which offers the registry and the strip itself and
        // has the application scope, with the bus and the data, as its parent.
        controller = scope->Instantiate(level).GetComponent<WavesController>();
        world.Step();
        // Writes to the same journal as the bus handlers, so the order of the controller's end and
        // the bus's WaveEnd can be compared.
        controller->OnWaveEnd().Subscribe(canvas, [this] { journal.push_back("ControllerWaveEnd"); });
        return *controller;
    }

    // Any state other than Done or Current is reported as NotAvailable.
    std::vector<std::string> CellStates() const {
        std::vector<std::string> states;
        for (const auto& cell : strip->Cells()) {
            states.push_back(cell->State() == UI::WaveCellState::Done      ? "Done"
                             : cell->State() == UI::WaveCellState::Current ? "Current"
                                                                           : "NotAvailable");
        }
        return states;
    }

    std::shared_ptr<const engine::ObjectTemplate> cellTemplate =
        std::make_shared<const engine::ObjectTemplate>("Cell", [](engine::GameObject& root) {
            auto& cell = root.AddComponent<UI::ProgressionCell>();
            // The order fixes the indices the strip test uses: 0 is Current, 1 is Done, 2 is
            // NotAvailable.
            for (const char* look : {"Current", "Done", "NotAvailable"})
                cell.cellStates.emplace_back(&root.CreateChild(look));
            cell.line = &root.CreateChild("Line");
        });
    // Members are destroyed in reverse order of declaration, so both scopes go before the world,
    // the bus, the data and the units they refer to. Keep the world above whatever is initialised
    // from it.
    engine::World world;
    engine::GameObject& canvas = world.GetSceneManager().StartScene().CreateRoot("Canvas");
    engine::di::ComponentInjectors injectors;
    CountingUnits units;
    LevelEvents events;
    LevelData data;
    UI::WaveCellsController* strip = nullptr;
    // Stores just a reference to the fixture, which is still under construction here; the strip is
    // null until the constructor's body makes it.
    Bindings applicationBindings{*this, false};
    Bindings bindings{*this, true};
    engine::di::Scope application{"application", world.GetServices(), nullptr};
    std::unique_ptr<engine::di::Scope> scope;
    WavesController* controller = nullptr;
    std::vector<engine::GameObject*> groups;
    std::vector<std::string> journal;
};

TEST_F(Waves, a_wave_starts_active_and_ends_once_controller_first_then_the_bus) {
    units.defender = true;
    WavesController& waves = Make(3);
    waves.ActivateNextStep();
    units.Change(3, 2);
    units.Change(0, 2);
    // The wave has already ended at 0 enemies and 2 allies, so this change must add nothing to the
    // journal.
    units.Change(0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"WaveStart 0 defend active", "ControllerWaveEnd",
                                                 "WaveEnd 0 defend"}));
    // One wave of three has run, so there are more to activate.
    EXPECT_FALSE(waves.GameIsEnded());
}

TEST_F(Waves, no_check_at_activation_and_a_wave_without_targets_waits_for_a_list_change) {
    units.enemies = 0;
    WavesController& waves = Make(2);
    waves.ActivateNextStep();
    EXPECT_EQ(journal, (std::vector<std::string>{"WaveStart 0 attack active"}));
    // The counts stay at 0 enemies and 1 ally; what is new is the event, and it ends the wave.
    units.Change(0, 1);
    EXPECT_EQ(journal.back(), "WaveEnd 0 attack");
}

// The outcome must be "won", "lost" or "goes on", as the test compares these words; another word
// would leave the expected journal empty.
struct CountsCase {
    const char* name;
    int enemies;
    int allies;
    const char* outcome;
};

class WaveCounts : public Waves, public ::testing::WithParamInterface<CountsCase> {};

// The enemy test first: both at 0 is a win; targets left without allies lose, once, at the first change.
TEST_P(WaveCounts, decide_the_wave_at_a_list_change_and_only_once) {
    WavesController& waves = Make(2);
    waves.ActivateNextStep();
    // Drops the start entry, so the journal holds just what the changes below bring.
    journal.clear();
    units.Change(GetParam().enemies, GetParam().allies);
    // With 2 and 2 the wave is still running and this change wins it. In the other cases it is
    // already decided, so neither this change nor the repeat after it may add an entry.
    units.Change(0, 0);
    units.Change(GetParam().enemies, GetParam().allies);
    const std::string outcome = GetParam().outcome;
    std::vector<std::string> expected;
    if (outcome == "won") expected = {"ControllerWaveEnd", "WaveEnd 0 attack"};
    if (outcome == "lost") expected = {"Lost"};
    if (outcome == "goes on") expected = {"ControllerWaveEnd", "WaveEnd 0 attack"};  // the later (0, 0)
    EXPECT_EQ(journal, expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, WaveCounts,
                         ::testing::Values(CountsCase{"both_gone", 0, 0, "won"},
                                           CountsCase{"targets_gone_allies_left", 0, 3, "won"},
                                           CountsCase{"allies_gone_targets_left", 2, 0, "lost"},
                                           CountsCase{"both_left", 2, 2, "goes on"}),
                         [](const ::testing::TestParamInfo<CountsCase>& info) { return info.param.name; });

TEST_F(Waves, any_battle_end_silences_the_running_wave) {
    WavesController& waves = Make(2);
    waves.ActivateNextStep();
    // Raised by the test and not by the wave, so the one "Lost" in the journal comes from this
    // call. The wave must then ignore enemies falling to 0.
    events.OnGameEnd().Execute(false);
    units.Change(0, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"WaveStart 0 attack active", "Lost"}));
}

TEST_F(Waves, steps_past_the_last_wave_still_announce_a_start_and_a_missing_entry_is_skipped) {
    // The missing entry belongs to the second wave, index 1.
    WavesController& waves = Make(2, 1);
    waves.ActivateNextStep();
    units.Change(0, 1);
    waves.ActivateNextStep();
    EXPECT_TRUE(groups[1]->ActiveSelf());
    // Already true when the last wave has been activated, though that wave is still running.
    EXPECT_TRUE(waves.GameIsEnded());
    waves.ActivateNextStep();
    EXPECT_EQ(waves.CurrentIndex, 2);
    // There are two groups, so index 2 has none, and the entry carries no " active".
    EXPECT_EQ(journal.back(), "WaveStart 2 attack");
    // The extra step also moves the last cell to Done, although no list change ended its wave.
    EXPECT_EQ(CellStates(), (std::vector<std::string>{"Done", "Done"}));
}

TEST_F(Waves, the_strip_has_a_cell_per_wave_marks_the_current_one_and_empties_at_the_battle_end) {
    data.record.Level = 0;
    events.OnGameStart().Execute();
    // The number shown is one above the stored level, so level 0 reads as mission 1.
    EXPECT_EQ(strip->missionNumber->GetText(), "mission 1");
    WavesController& waves = Make(3);
    ASSERT_EQ(strip->Cells().size(), 3u);
    // Three cells stretch the line from the template's 10 to 330; the height is left as it was.
    EXPECT_FLOAT_EQ(strip->bgLine->SizeDelta().x, 330.0f);
    EXPECT_FLOAT_EQ(strip->bgLine->SizeDelta().y, 8.0f);
    // No cell follows the last one, so its connecting line is off, while the middle cell keeps its
    // own.
    EXPECT_FALSE(strip->Cells()[2]->line->ActiveSelf());
    EXPECT_TRUE(strip->Cells()[1]->line->ActiveSelf());
    waves.ActivateNextStep();
    units.Change(0, 1);
    waves.ActivateNextStep();
    EXPECT_EQ(CellStates(), (std::vector<std::string>{"Done", "Current", "NotAvailable"}));
    // The current cell shows its look at index 0 and hides the Done look at index 1.
    EXPECT_TRUE(strip->Cells()[1]->cellStates[0]->ActiveSelf());
    EXPECT_FALSE(strip->Cells()[1]->cellStates[1]->ActiveSelf());
    events.OnGameEnd().Execute(true);
    EXPECT_TRUE(strip->Cells().empty());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Testing
