/*
 * Boots the real game, moves it to a shipped level's battle and checks the content of the loaded
 * scene rather than how it plays. ShippedLevel's Load supplies the environment scene for one level
 * index, and the two parameterised tests collect its components through InLevel. One test looks at
 * waves, units and places, the other at vehicles, buildings and turrets. The mesh checks go
 * through the game that Load creates, so Load has to come first. A last test, without an index,
 * reads only the scene configuration.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/BuildingLevelEndConditionScript.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/soldiers/places/PatrolPlace.h"
#include "battlefield/soldiers/places/WorkingPlace.h"
#include "battlefield/turrets/TurretController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/vehicles/EnemyCarController.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "battlefield/waves/Wave.h"
#include "battlefield/waves/WavesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Units::Team;
using Scripts::Units::UnitController;

// Searches from each root with inactive objects included. Units and vehicles that wait for their
// wave are inactive at load, so a search of active objects alone would miss them.
template <class T>
std::vector<T*> InLevel(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// A shipped level as it loads, before its battle starts.
class ShippedLevel : public ScenarioFixture, public ::testing::WithParamInterface<std::size_t> {
protected:
    // Waits twice, first for the boot to settle and then for the move to battle, because the scene
    // can be looked up by name only once it has loaded. A wait that uses up its 300 steps fails
    // the test. The returned scene belongs to the game member and lasts no longer than it.
    const engine::Scene& Load() {
        game = Boot();
        EXPECT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        const auto& config = ApplicationScope(*game).Resolve<Configs::SceneConfig>();
        // One index picks both the environment here and the gameplay scene below, so the two
        // configured lists have to stay in the same order.
        const auto& level = config.environmentLevels.at(GetParam());
        isAttack = level.isAttack;
        ApplicationScope(*game).Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle(
            config.gamePlayLevels.at(GetParam()), level.sceneName);
        EXPECT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        const engine::Scene* scene = game->GetWorld().GetSceneManager().FindScene(level.sceneName);
        EXPECT_NE(scene, nullptr) << level.sceneName;
        return *scene;
    }
    // Dereferences game, so it may be called only after Load.
    engine::NavigationSystem& Navigation() {
        return game->GetWorld().GetServices().Require<engine::NavigationSystem>();
    }
    // Samples with 0.5 as the limit, so a position slightly off the surface still passes.
    bool OnMesh(engine::Vector3 at) { return Navigation().SamplePosition(at, 0.5f).hit; }

    // Held by the fixture, not by Load, so that the scene and the component pointers stay valid
    // until the test body ends.
    std::unique_ptr<dronegame::GameWorld> game;
    // Overwritten by Load from the level's configuration; it decides whether a protected building
    // is required.
    bool isAttack = true;
};

using ShippedLevelWaves = ShippedLevel;

// The wave rules every shipped level keeps: 2 to 4 waves, each bringing its own enemy mission target and
// ally, sitting inactive until the wave starts, and every unit and soldiers' place standing on the
// level's navigation mesh.
TEST_P(ShippedLevelWaves, keep_the_wave_rules_and_stand_on_the_mesh) {
    const engine::Scene& scene = Load();
    SCOPED_TRACE(scene.Name());

    const auto controllers = InLevel<Scripts::Infrastructure::WavesController>(scene);
    ASSERT_EQ(controllers.size(), 1u);
    const auto& waves = controllers[0]->Waves();
    EXPECT_GE(waves.size(), 2u);
    EXPECT_LE(waves.size(), 4u);
    EXPECT_EQ(controllers[0]->CurrentIndex, -1) << "no wave before the battle starts";
    for (const auto& wave : waves) {
        ASSERT_TRUE(wave);
        SCOPED_TRACE(wave->GetGameObject().Path());
        ASSERT_FALSE(wave->activationObjects.empty());
        // The counts start again for each wave, so a mission target in one wave cannot make up for
        // a wave that has none.
        int enemyTargets = 0;
        int allies = 0;
        for (const auto& object : wave->activationObjects) {
            ASSERT_TRUE(object) << "a missing activation object";
            EXPECT_FALSE(object->ActiveInHierarchy()) << object->Path() << " is active before its wave";
            for (UnitController* unit : object->GetComponentsInChildren<UnitController>(true)) {
                // An enemy counts only if it is also a mission target: three enemies with one
                // target among them give 1.
                if (unit->Team() == Team::Enemies && unit->IsMissionTarget()) ++enemyTargets;
                if (unit->Team() == Team::Player) ++allies;
            }
        }
        EXPECT_GE(enemyTargets, 1) << "a wave without an enemy mission target never ends by its enemies";
        EXPECT_GE(allies, 1) << "a wave without an ally of its own may be lost at its first change";
    }

    const auto units = InLevel<UnitController>(scene);
    // An empty list would let the loop below pass without checking a single position. The two
    // lists of places get the same guard.
    EXPECT_FALSE(units.empty());
    for (UnitController* unit : units)
        EXPECT_TRUE(OnMesh(unit->GetTransform().Position())) << unit->GetGameObject().Path();
    const auto workPlaces = InLevel<Scripts::Units::WorkingPlace>(scene);
    const auto patrolPlaces = InLevel<Scripts::Units::PatrolPlace>(scene);
    EXPECT_FALSE(workPlaces.empty());
    EXPECT_FALSE(patrolPlaces.empty());
    for (auto* place : workPlaces)
        EXPECT_TRUE(OnMesh(place->GetTransform().Position())) << place->GetGameObject().Path();
    for (auto* place : patrolPlaces)
        EXPECT_TRUE(OnMesh(place->GetTransform().Position())) << place->GetGameObject().Path();
}

// Whether the object sits under one of the waves' activation objects, so it waits for its wave.
bool InAWave(const engine::GameObject& object, const std::set<const engine::GameObject*>& activated) {
    // The walk starts at the object itself, so an activation object counts as being in its wave,
    // and it ends above the root, where the parent is null. For a car at A/B/Car with A activated,
    // it tries Car, then B, and matches on A.
    for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        if (activated.count(&at->GetGameObject())) return true;
    }
    return false;
}

// A level is a whole battle: cars and troop carriers that wait for their wave and drive a route the mesh
// covers; turrets, gas tanks and an enemy building; in a defence mission a protected building. A turret
// cannot be destroyed, so one that reached the protected building or an ally where it stands would lose
// the level whatever the player did.
TEST_P(ShippedLevelWaves, hold_a_whole_battle_that_can_be_won) {
    const engine::Scene& scene = Load();
    SCOPED_TRACE(scene.Name());
    // Merges the activation objects of all waves, since the checks below ask whether an object
    // waits for some wave, not which one.
    std::set<const engine::GameObject*> activated;
    for (const auto* controller : InLevel<Scripts::Infrastructure::WavesController>(scene)) {
        for (const auto& wave : controller->Waves()) {
            for (const auto& object : wave->activationObjects) activated.insert(object.Get());
        }
    }
    const engine::NavMesh& mesh = Navigation().Mesh();
    // A failed ASSERT inside this lambda leaves only the lambda, and the calling loop carries on
    // with the next vehicle.
    const auto driven = [&](const engine::Component& vehicle, const engine::Ref<engine::GameObject>& point,
                            float shortestRoute) {
        SCOPED_TRACE(vehicle.GetGameObject().Path());
        EXPECT_TRUE(InAWave(vehicle.GetGameObject(), activated)) << "a vehicle outside every wave";
        ASSERT_TRUE(point) << "a vehicle without a point to drive to";
        const engine::Vector3 from = vehicle.GetTransform().Position();
        const engine::Vector3 to = point->GetTransform().Position();
        // The status must be Complete, because a route that covers only part of the way would
        // leave the vehicle short of its point.
        const engine::NavMeshPath route = mesh.CalculatePath(from, to);
        EXPECT_TRUE(route.status == engine::NavMeshPathStatus::Complete)
            << "no whole route on the mesh to " << point->Path();
        // Compares the straight distance, not the length of the route, and strictly: with a limit
        // of 3, a point exactly 3 away fails.
        EXPECT_GT(engine::Vector3::Distance(from, to), shortestRoute) << "the vehicle would never drive";
    };

    const auto cars = InLevel<Scripts::Units::EnemyCarController>(scene);
    EXPECT_FALSE(cars.empty());
    for (auto* car : cars)
        driven(*car, car->pointToStay, Scripts::Units::EnemyCarController::MaxStopDistance);
    const auto carriers = InLevel<Scripts::Units::EnemySpawnerCarController>(scene);
    EXPECT_FALSE(carriers.empty());
    for (auto* carrier : carriers) {
        EXPECT_GE(carrier->NumberOfSpawnEnemies, 1) << carrier->GetGameObject().Path();
        // Each carrier has its own stop distance, while the cars above share one constant.
        const float reach = carrier->stopDistance;
        // With a reach of zero the four offsets below would all fall on the point itself and say
        // nothing about the ground around it.
        EXPECT_GT(reach, 0.0f);
        driven(*carrier, carrier->pointToStay, reach);
        // Needed although the lambda has already reported the missing point, because its ASSERT
        // does not stop this loop and the point is dereferenced next.
        if (!carrier->pointToStay) continue;
        // The soldiers come off within the stop distance around the point: open ground there.
        const engine::Vector3 point = carrier->pointToStay->GetTransform().Position();
        // Tries four spots along the x and z axes. A reach of 4 around (10, 0, 20) gives (14, 0,
        // 20), (6, 0, 20), (10, 0, 24) and (10, 0, 16).
        for (const engine::Vector3 offset : {engine::Vector3{reach, 0, 0}, engine::Vector3{-reach, 0, 0},
                                             engine::Vector3{0, 0, reach}, engine::Vector3{0, 0, -reach}})
            EXPECT_TRUE(OnMesh(point + offset)) << carrier->GetGameObject().Path() << " unloads off the mesh";
    }

    // Filled here and read again in the turret loop, which measures the distance to each of these
    // buildings.
    std::vector<const Scripts::Building::BuildingController*> protectedBuildings;
    for (auto* guard : InLevel<Scripts::Building::BuildingLevelEndConditionScript>(scene)) {
        ASSERT_TRUE(guard->buildingController) << guard->GetGameObject().Path();
        EXPECT_EQ(guard->buildingController->team, Team::Player) << guard->GetGameObject().Path();
        protectedBuildings.push_back(guard->buildingController.Get());
    }
    // An attack level may have no protected building; the turret check on buildings then has
    // nothing to go through.
    if (!isAttack) {
        EXPECT_FALSE(protectedBuildings.empty()) << "a defence mission protects a building";
    }
    int enemyBuildings = 0;
    for (auto* building : InLevel<Scripts::Building::BuildingController>(scene))
        enemyBuildings += building->team == Team::Enemies ? 1 : 0;
    EXPECT_GE(enemyBuildings, 1);
    EXPECT_FALSE(InLevel<Scripts::Building::ExplodingObject>(scene).empty());

    const auto turrets = InLevel<Scripts::Units::TurretController>(scene);
    EXPECT_FALSE(turrets.empty());
    const auto units = InLevel<UnitController>(scene);
    for (auto* turret : turrets) {
        SCOPED_TRACE(turret->GetGameObject().Path());
        EXPECT_TRUE(InAWave(turret->GetGameObject(), activated)) << "a turret that fires before the battle";
        // The range has to be positive for the distance checks below to mean anything: with a
        // range of 0, every distance would pass.
        EXPECT_GT(turret->rangeOfAttack, 0.0f);
        EXPECT_GT(turret->cooldown, 0.0f);
        const auto* detector = turret->GetComponentInChildren<Scripts::Units::UnitDetector>(true);
        ASSERT_NE(detector, nullptr);
        // Only turrets that target the player's team can cost the level, so the others skip the
        // distance checks but not the ones above.
        if (turret->EnemyTeam != Team::Player) continue;
        // The turret wakes for a target strictly nearer than its range, measured from its detector.
        const engine::Vector3 eye = detector->GetTransform().Position();
        for (const auto* building : protectedBuildings) {
            const engine::Vector3 at = building->GetTransform().Position();
            // At least the range is enough, because the turret needs a strictly nearer target:
            // with a range of 30, a building at 30 passes and one at 29.9 fails.
            EXPECT_GE(engine::Vector3::Distance(eye, at), turret->rangeOfAttack)
                << building->GetGameObject().Path() << " is within reach";
        }
        // Covers allies of all waves, the inactive ones too, at the positions they load with;
        // where they walk later is not checked.
        for (const UnitController* unit : units) {
            if (unit->Team() != Team::Player) continue;
            EXPECT_GE(engine::Vector3::Distance(eye, unit->GetTransform().Position()), turret->rangeOfAttack)
                << unit->GetGameObject().Path() << " starts within reach";
        }
    }
}

// The end of the range is exclusive, so the indices run from 0 to 7 and the two tests give sixteen
// cases. A level added to the configuration is not covered until this range grows.
INSTANTIATE_TEST_SUITE_P(Every, ShippedLevelWaves, ::testing::Range<std::size_t>(0, 8));

// The levels in play order mix the two missions by day and by night.
TEST_F(ScenarioFixture, the_shipped_levels_hold_attack_and_defence_by_day_and_by_night) {
    const auto game = Boot();
    const auto& levels = ApplicationScope(*game).Resolve<Configs::SceneConfig>().environmentLevels;
    // Two flags make at most four different pairs and the set drops repeats, so a size of 4 proves
    // that each combination occurs at least once.
    std::set<std::pair<bool, bool>> kinds;
    for (const auto& level : levels) kinds.insert({level.isAttack, level.isNight});
    EXPECT_EQ(kinds.size(), 4u) << "attack and defence, each by day and by night";
}

}  // namespace
}  // namespace Game::Scenarios::Testing
