#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/JsonFieldReader.h"
#include "tests/battlefield/registry/RegistryFixture.h"
#include "tests/battlefield/units/UnitFixture.h"
#include "tests/battlefield/vehicles/CarrierMarker.h"

namespace Game::Scripts::Infrastructure::Testing {
namespace {

using Units::UnitController;

constexpr float Infinity = std::numeric_limits<float>::infinity();

// The registry over real unit bodies: the soldiers of the units' fixture (a vehicle is the same body
// with its content humanoid flag left unset), with buildings beside them.
class RegistryUnits : public Units::Testing::UnitFixture {
protected:
    enum class Body { Soldier, Vehicle };

    // A unit placed in the scene, registered at Register; under `parent` when given.
    UnitController& AddSceneUnit(const std::string& name, Team team, engine::Vector3 position,
                                 Body body = Body::Soldier, engine::GameObject* parent = nullptr) {
        UnitController& unit = MakeUnit(name, team, position, body);
        if (parent) unit.GetTransform().SetParent(&parent->GetTransform());
        sceneUnits.push_back(&unit);
        return unit;
    }
    // A unit made once the level runs, as the spawner makes it: started, not yet registered.
    UnitController& MakeRunTimeUnit(const std::string& name, Team team, engine::Vector3 position,
                                    Body body = Body::Soldier) {
        UnitController& unit = MakeUnit(name, team, position, body);
        world.Step();
        return unit;
    }

    BuildingController& AddBuilding(const std::string& name, Team team, engine::Vector3 position) {
        auto& building = services.AddBuilding(PlaceBox(scene, name, position));
        building.team = team;
        return building;
    }

    // Starts the objects, then builds and initialises the registry over them.
    void Register() {
        world.Step();
        registry->Construct(buildings, {}, sceneUnits, sceneController, winScreen, events);
        registry->Initialize();
    }

    // Journals every list change with what a wave and the win screen read at that moment.
    void RecordListChanges() {
        listening.Add(registry->OnListChange().Subscribe([this] {
            const LevelUnitsContainer::DestroyedCounter& kills = registry->Counters();
            changes.push_back("enemies=" + std::to_string(registry->NumberOfEnemies()) +
                              " allies=" + std::to_string(registry->NumberOfAllies()) +
                              " kills=" + std::to_string(kills[0]) + "," + std::to_string(kills[1]) + "," +
                              std::to_string(kills[2]));
        }));
    }

    static void Kill(UnitController& unit) { unit.GetDamage({}, 1000.0f, false); }

    engine::Scene& scene = world.GetSceneManager().StartScene();
    DefenceFlagSceneController sceneController;
    LevelEvents events;
    Building::Testing::WinScreenParts winParts{scene, events, sceneController};
    UI::WinScreen& winScreen = *winParts.winScreen;
    // What the buildings are injected with.
    Building::Testing::BattleServices services{scene, events};
    std::vector<BuildingController*> buildings;
    std::vector<UnitController*> sceneUnits;
    std::unique_ptr<LevelUnitsContainer> registry = std::make_unique<LevelUnitsContainer>();
    std::vector<std::string> changes;
    engine::CompositeDisposable listening;

private:
    UnitController& MakeUnit(const std::string& name, Team team, engine::Vector3 position, Body body) {
        const Units::Testing::Soldier soldier = Spawn(position, team);
        soldier.root->SetName(name);
        if (body == Body::Soldier) {
            // The flag is content's: set it the way a template does.
            const engine::ComponentType* type = components.Find("UnitController");
            engine::JsonFieldReader reader("test", world.GetServices().GetLayers());
            engine::ComponentFieldAccess access(*type, *soldier.body);
            reader.ReadFields(nlohmann::ordered_json{{"isHumanoid", true}}, "UnitController", access);
            EXPECT_TRUE(reader.Issues().empty());
            EXPECT_TRUE(soldier.body->IsHumanoid());
        }
        return *soldier.body;
    }
};

TEST_F(RegistryUnits, kills_count_soldiers_and_run_time_units_in_slot_0_and_scene_vehicles_in_slot_1) {
    UnitController& enemySoldier = AddSceneUnit("EnemySoldier", Team::Enemies, {1, 0, 0});
    UnitController& allySoldier = AddSceneUnit("AllySoldier", Team::Player, {2, 0, 0});
    UnitController& enemyTank = AddSceneUnit("EnemyTank", Team::Enemies, {3, 0, 0}, Body::Vehicle);
    UnitController& allyTruck = AddSceneUnit("AllyTruck", Team::Player, {4, 0, 0}, Body::Vehicle);
    Register();
    UnitController& spawnedTank = MakeRunTimeUnit("SpawnedTank", Team::Enemies, {5, 0, 0}, Body::Vehicle);
    registry->AddUnit(spawnedTank);
    // Won before the kills: the screen holds the live array and still sees them.
    events.OnGameEnd().Execute(true);
    RecordListChanges();

    struct Case {
        UnitController* killed;
        // What the list-change listeners read, then the counters once the death is handled.
        const char* announced;
        LevelUnitsContainer::DestroyedCounter after;
    };
    const Case cases[] = {
        {&enemySoldier, "enemies=2 allies=2 kills=0,0,0", {1, 0, 0}},
        // Allied deaths count too.
        {&allySoldier, "enemies=2 allies=1 kills=1,0,0", {2, 0, 0}},
        {&enemyTank, "enemies=1 allies=1 kills=2,0,0", {2, 1, 0}},
        {&allyTruck, "enemies=1 allies=0 kills=2,1,0", {2, 2, 0}},
        // A unit added at run time counts in slot 0 whatever its body.
        {&spawnedTank, "enemies=0 allies=0 kills=2,2,0", {3, 2, 0}},
    };
    for (const Case& each : cases) {
        const std::string name = each.killed->GetGameObject().Name();
        changes.clear();
        Kill(*each.killed);
        EXPECT_EQ(changes, std::vector<std::string>{each.announced}) << name;
        EXPECT_EQ(registry->Counters(), each.after) << name;
    }
    ASSERT_NE(winScreen.DestroyUnitsData(), nullptr);
    EXPECT_EQ(*winScreen.DestroyUnitsData(), (LevelUnitsContainer::DestroyedCounter{3, 2, 0}));

    // The bodies go DelayBeforeClear later; a second kill of one before that counts nothing.
    Kill(enemySoldier);
    EXPECT_EQ(registry->Counters(), (LevelUnitsContainer::DestroyedCounter{3, 2, 0}));
}

TEST_F(RegistryUnits, a_units_mission_side_change_is_announced_once_as_one_list_change) {
    UnitController& carrier = AddSceneUnit("Carrier", Team::Enemies, {1, 0, 0}, Body::Vehicle);
    AddSceneUnit("Soldier", Team::Enemies, {2, 0, 0});
    Register();
    UnitController& spawned = MakeRunTimeUnit("SpawnedCarrier", Team::Enemies, {3, 0, 0}, Body::Vehicle);
    registry->AddUnit(spawned);
    RecordListChanges();

    // The troops are out: the carrier stops being a mission target and says so, twice.
    carrier.IsUnitMissionTarget = false;
    carrier.OnChangeMissionSide().Execute();
    carrier.OnChangeMissionSide().Execute();
    EXPECT_EQ(changes, std::vector<std::string>{"enemies=2 allies=0 kills=0,0,0"});

    spawned.IsUnitMissionTarget = false;
    spawned.OnChangeMissionSide().Execute();
    spawned.OnChangeMissionSide().Execute();
    EXPECT_EQ(changes,
              (std::vector<std::string>{"enemies=2 allies=0 kills=0,0,0", "enemies=1 allies=0 kills=0,0,0"}));
}

TEST_F(RegistryUnits, a_unit_added_at_run_time_is_listed_and_subscribed_before_the_change_and_counted_after) {
    // As far from (10, 0, 0) as the newcomer: registered earlier, it wins the tie.
    UnitController& guard = AddSceneUnit("Guard", Team::Enemies, {10, 0, 10});
    buildings.push_back(&AddBuilding("Tower", Team::Enemies, {0, 0, -30}));
    Register();
    UnitController& newcomer = MakeRunTimeUnit("Newcomer", Team::Enemies, {10, 0, -10});
    const std::size_t bagBefore = newcomer.DeathDisposable().Count();

    struct SeenDuringTheRaise {
        int enemies = -1;
        float distanceToNewcomer = -1.0f;
        std::size_t bag = 0;
    } seen;
    const engine::DisposablePtr listener = registry->OnListChange().Subscribe([&] {
        seen.enemies = registry->NumberOfEnemies();
        // Measured over the unit list, which holds it already.
        seen.distanceToNewcomer = registry->NearestTargetDistance(Team::Enemies, {10, 0.9f, -15});
        seen.bag = newcomer.DeathDisposable().Count();
    });
    registry->AddUnit(newcomer);

    // Two scene objects counted, not the newcomer; its death and side subscriptions were in its bag.
    EXPECT_EQ(seen.enemies, 2);
    EXPECT_NEAR(seen.distanceToNewcomer, 5.0f - 0.35f, 1e-3f);
    EXPECT_EQ(seen.bag, bagBefore + 2);
    EXPECT_EQ(registry->NumberOfEnemies(), 3);
    // Registered last.
    EXPECT_EQ(NamesOf(registry->CurrentDamageTarget(Team::Player, {}, 100)),
              (std::vector<std::string>{"Guard", "Tower", "Newcomer"}));
    EXPECT_EQ(NameOf(registry->NearestTarget(Team::Enemies, {10, 0, 0})), "Guard");

    // The next change counts it.
    guard.OnChangeMissionSide().Execute();
    EXPECT_EQ(seen.enemies, 3);
}

TEST_F(RegistryUnits, counts_and_finds_follow_side_activity_the_mission_flag_and_troop_carriers) {
    engine::GameObject& wave = scene.CreateRoot("Wave");
    AddSceneUnit("Enemy", Team::Enemies, {20, 0, 0});
    // An enemy carrier that has unloaded: no mission target any more, still a target.
    UnitController& unloadedCarrier =
        AddSceneUnit("UnloadedCarrier", Team::Enemies, {6, 0, 8}, Body::Vehicle);
    unloadedCarrier.IsUnitMissionTarget = false;
    AddSceneUnit("WaveEnemy", Team::Enemies, {1, 0, 0}, Body::Soldier, &wave);
    AddSceneUnit("Ally", Team::Player, {-20, 0, 0});
    UnitController& alliedCarrier = AddSceneUnit("AlliedCarrier", Team::Player, {-3, 0, 0}, Body::Vehicle);
    Units::Testing::AddCarrierMarker(alliedCarrier.GetGameObject());
    AddSceneUnit("WaveAlly", Team::Player, {-1, 0, 0}, Body::Soldier, &wave);
    Units::Testing::AddCarrierMarker(
        AddSceneUnit("WaveCarrier", Team::Player, {-2, 0, 0}, Body::Vehicle, &wave).GetGameObject());
    wave.SetActive(false);
    Register();
    engine::GameObject& camera = scene.CreateRoot("DroneCamera");
    camera.GetTransform().SetPosition({0, 30, 0});

    struct Expected {
        int enemies;
        int allies;
        const char* nearestEnemy;
        const char* nearestAlly;
        float xzToEnemy;
        std::vector<std::string> hitByNeutralBlast;
    };
    const auto check = [&](const Expected& expected, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(registry->NumberOfEnemies(), expected.enemies);
        EXPECT_EQ(registry->NumberOfAllies(), expected.allies);
        EXPECT_EQ(NameOf(registry->NearestTarget(Team::Enemies, {})), expected.nearestEnemy);
        EXPECT_EQ(NameOf(registry->NearestTarget(Team::Player, {})), expected.nearestAlly);
        EXPECT_NEAR(registry->DistanceToClosesetInXZPlane(camera.GetTransform()), expected.xzToEnemy, 1e-3f);
        EXPECT_EQ(NamesOf(registry->CurrentDamageTarget(Team::Neutral, {}, 100)), expected.hitByNeutralBlast);
    };
    // The wave's units are registered but invisible to every query that tests activity.
    check({1,
           1,
           "UnloadedCarrier",
           "AlliedCarrier",
           10.0f,
           {"Enemy", "UnloadedCarrier", "Ally", "AlliedCarrier"}},
          "before the wave");
    wave.SetActive(true);
    world.Step();
    check({2,
           2,
           "WaveEnemy",
           "WaveAlly",
           1.0f,
           {"Enemy", "UnloadedCarrier", "WaveEnemy", "Ally", "AlliedCarrier", "WaveAlly", "WaveCarrier"}},
          "once the wave started");

    // Sides are read when the query runs.
    unloadedCarrier.Team(Team::Player);
    EXPECT_EQ(registry->NumberOfAllies(), 3);
    EXPECT_EQ(NameOf(registry->NearestTarget(Team::Player, {6, 0, 8})), "UnloadedCarrier");
}

TEST_F(RegistryUnits,
       nearest_target_distance_measures_living_units_to_their_collider_whatever_their_activity) {
    // Capsules of radius 0.35 standing on the ground; the probe is at their middle height, so each
    // unit's closest point is 0.35 nearer than its position.
    AddSceneUnit("Enemy", Team::Enemies, {0, 0, 5});
    AddSceneUnit("InactiveEnemy", Team::Enemies, {0, 0, 3}).GetGameObject().SetActive(false);
    UnitController& doomed = AddSceneUnit("DoomedEnemy", Team::Enemies, {0, 0, 2});
    AddSceneUnit("Ally", Team::Player, {0, 0, -1.35f});
    buildings.push_back(&AddBuilding("EnemyTower", Team::Enemies, {0, 0.9f, 3}));
    buildings.push_back(&AddBuilding("Bunker", Team::Player, {0, 0.9f, -0.5f}));
    Register();
    const engine::Vector3 probe{0, 0.9f, 0};

    EXPECT_NEAR(registry->NearestTargetDistance(Team::Enemies, probe), 1.65f, 1e-3f);
    Kill(doomed);
    // The inactive unit's collider (2.65) is nearer than the tower's position (3).
    EXPECT_NEAR(registry->NearestTargetDistance(Team::Enemies, probe), 2.65f, 1e-3f);
    // The bunker's position is nearer than the ally's collider (1.0).
    EXPECT_NEAR(registry->NearestTargetDistance(Team::Player, probe), 0.5f, 1e-3f);
    EXPECT_EQ(registry->NearestTargetDistance(Team::Neutral, probe), Infinity);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Testing
