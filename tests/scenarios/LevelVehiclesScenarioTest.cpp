#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/BuildingLevelEndConditionScript.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/turrets/TurretController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/vehicles/EnemyCarController.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "battlefield/waves/WavesController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/State.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Infrastructure::LevelEvents;
using Scripts::Infrastructure::WaveData;
using Scripts::Units::EnemyCarController;
using Scripts::Units::EnemySpawnerCarController;
using Scripts::Units::Team;
using Scripts::Units::UnitController;

template <class T>
std::vector<T*> Active(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(false)) found.push_back(each);
    }
    return found;
}

// A shipped level's battle, headless, with every soldier's mind taken out as it appears (those the
// carriers unload too): the vehicles and turrets alone move and fire, and only the test kills.
class LevelVehicles : public ScenarioFixture {
protected:
    void ToLevel(std::size_t level) {
        game = Boot();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        engine::di::Scope& application = ApplicationScope(*game);
        environment = application.Resolve<Configs::SceneConfig>().environmentLevels.at(level).sceneName;
        auto& events = application.Resolve<LevelEvents>();
        listening.push_back(
            events.OnWaveStart().Subscribe([this](const WaveData& wave) { started = wave.Index; }));
        listening.push_back(events.OnWaveEnd().Subscribe([this](const WaveData&) { ++wavesEnded; }));
        listening.push_back(events.OnGameEnd().Subscribe([this](bool won) { (won ? wins : losses)++; }));
        application.Resolve<Scripts::Infrastructure::IPlayerDataController>().Data().Level =
            static_cast<int>(level);
        application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle();
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        waves = Active<Scripts::Infrastructure::WavesController>(Scene()).at(0);
        // Before any wave starts them, so no soldier ever picks a place to walk to.
        for (engine::GameObject* root : Scene().Roots()) {
            for (auto* mind : root->GetComponentsInChildren<Scripts::Units::HumanoidBehavior>(true))
                engine::Destroy(*mind);
        }
    }
    ~LevelVehicles() override {
        for (const auto& each : listening) each->Dispose();
    }

    const engine::Scene& Scene() const { return *game->GetWorld().GetSceneManager().FindScene(environment); }
    void Step() {
        // An unloaded soldier's mind, switched off before its first step starts it.
        for (auto* mind : Active<Scripts::Units::HumanoidBehavior>(Scene())) {
            mind->SetEnabled(false);
            engine::Destroy(*mind);
        }
        game->GetWorld().Step();
    }
    double Now() const { return game->GetWorld().GetTime().TimeSinceStart(); }
    // Steps until `done` holds, at most `seconds` of game time; whether it came.
    template <class Done>
    bool Until(Done done, double seconds) {
        const double until = Now() + seconds;
        while (!done() && Now() < until) Step();
        return done();
    }
    // Every alive, active enemy unit and building except the troop carriers.
    void KillEnemiesButCarriers() {
        for (auto* unit : Active<UnitController>(Scene())) {
            if (unit->Team() == Team::Enemies && !unit->IsDead() &&
                unit->GetComponent<EnemySpawnerCarController>() == nullptr)
                unit->GetDamage({}, unit->HP() + 1.0f, false);
        }
        for (auto* building : Active<Scripts::Building::BuildingController>(Scene())) {
            if (building->Team() == Team::Enemies && !building->IsDead())
                building->GetDamage({}, building->HP() + 1.0f, false);
        }
    }
    // The enemy soldiers standing as roots of the level: those the carriers unloaded.
    std::vector<UnitController*> Unloaded() const {
        std::vector<UnitController*> found;
        for (engine::GameObject* root : Scene().Roots()) {
            auto* unit = root->GetComponent<UnitController>();
            if (unit && unit->IsHumanoid() && unit->Team() == Team::Enemies) found.push_back(unit);
        }
        return found;
    }

    std::unique_ptr<dronegame::GameWorld> game;
    std::string environment;
    Scripts::Infrastructure::WavesController* waves = nullptr;
    std::vector<engine::DisposablePtr> listening;
    int started = -1;
    int wavesEnded = 0;
    int wins = 0;
    int losses = 0;
};

class EveryLevelsVehicles : public LevelVehicles, public ::testing::WithParamInterface<std::size_t> {};

// Wave by wave: each car drives its route and stops for good a random 10 to 20 m short of its point;
// each carrier stops within its stop distance, unloads its soldiers and stays, alive and active, as a
// target that no longer holds the wave, which ends once everything else of the enemy is down.
TEST_P(EveryLevelsVehicles, drive_their_routes_unload_and_leave_the_level_winnable) {
    ToLevel(GetParam());
    SCOPED_TRACE(environment);
    const int count = static_cast<int>(waves->Waves().size());
    int cars = 0;
    int carriers = 0;
    std::set<const EnemySpawnerCarController*> seen;
    for (int wave = 0; wave < count; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(Until([&] { return started == wave; }, 8.0)) << ::testing::PrintToString(log.Lines());
        Step();
        const std::size_t unloadedBefore = Unloaded().size();
        const auto waveCars = Active<EnemyCarController>(Scene());
        // Earlier waves' carriers stay on the field.
        std::vector<EnemySpawnerCarController*> waveCarriers;
        for (auto* carrier : Active<EnemySpawnerCarController>(Scene())) {
            if (seen.insert(carrier).second) waveCarriers.push_back(carrier);
        }
        int soldiers = 0;
        for (auto* carrier : waveCarriers) soldiers += carrier->NumberOfSpawnEnemies;
        const auto parked = [&] {
            for (auto* car : waveCars) {
                const auto* state = car->Fsm() ? car->Fsm()->StateCurrent() : nullptr;
                if (!state || state->ToString() != "EndState") return false;
            }
            for (auto* carrier : waveCarriers) {
                if (carrier->GetComponent<UnitController>()->IsMissionTarget()) return false;
            }
            return true;
        };
        ASSERT_TRUE(Until(parked, 60.0)) << "the wave's vehicles did not reach their points";
        for (auto* car : waveCars) {
            SCOPED_TRACE(car->GetGameObject().Path());
            const float left = car->DistanceToPoint(&car->pointToStay->GetTransform());
            EXPECT_LT(left, car->Distance());
            // A tick's drive at most past the drawn distance.
            EXPECT_GT(left, car->Distance() - 2.0f);
            EXPECT_GE(car->Distance(), EnemyCarController::MinStopDistance);
            EXPECT_LE(car->Distance(), EnemyCarController::MaxStopDistance);
        }
        for (auto* carrier : waveCarriers) {
            SCOPED_TRACE(carrier->GetGameObject().Path());
            EXPECT_LE(carrier->DistanceToPoint(&carrier->pointToStay->GetTransform()),
                      carrier->stopDistance + 0.5f);
        }
        const std::vector<UnitController*> unloaded = Unloaded();
        EXPECT_EQ(unloaded.size() - unloadedBefore, static_cast<std::size_t>(soldiers));
        for (UnitController* soldier : unloaded) {
            // Made up to the stop distance above or below the ground, each stands on it.
            const auto* agent = soldier->GetComponent<engine::NavMeshAgent>();
            EXPECT_TRUE(agent && agent->IsOnNavMesh())
                << soldier->GetGameObject().Path() << " is off the mesh";
            EXPECT_NEAR(soldier->GetTransform().Position().y, 0.0f, 0.5f) << soldier->GetGameObject().Path();
        }
        cars += static_cast<int>(waveCars.size());
        carriers += static_cast<int>(waveCarriers.size());

        const int endedBefore = wavesEnded;
        KillEnemiesButCarriers();
        EXPECT_EQ(wavesEnded, endedBefore + 1) << "the unloaded carriers hold the wave";
        for (auto* carrier : waveCarriers) {
            const auto* body = carrier->GetComponent<UnitController>();
            EXPECT_FALSE(body->IsDead());
            EXPECT_TRUE(body->GetGameObject().ActiveInHierarchy());
        }
    }
    EXPECT_GE(cars, 1);
    EXPECT_GE(carriers, 1);
    ASSERT_TRUE(Until([&] { return wins > 0; }, 4.0));
    EXPECT_EQ(losses, 0) << "the turrets reached an ally or the protected building";
}

// The fourth level's first turret: an ally standing just beyond its range is spared, one just inside
// falls at the turret's next ticks, and a second one brought in at once falls a cooldown later, with the
// head turned towards it.
TEST_F(LevelVehicles, a_turret_fires_at_allies_within_its_range_once_every_cooldown) {
    ToLevel(3);
    ASSERT_TRUE(Until([&] { return started == 0; }, 2.0));
    Step();
    Scripts::Units::TurretController* turret = nullptr;
    for (auto* each : Active<Scripts::Units::TurretController>(Scene())) {
        if (each->EnemyTeam == Team::Player) turret = each;
    }
    ASSERT_NE(turret, nullptr) << "the first wave brings an enemy turret";
    std::vector<UnitController*> allies;
    for (auto* unit : Active<UnitController>(Scene())) {
        if (unit->Team() == Team::Player) allies.push_back(unit);
    }
    ASSERT_GE(allies.size(), 2u);
    const engine::Vector3 eye =
        turret->GetComponentInChildren<Scripts::Units::UnitDetector>()->GetTransform().Position();
    const engine::Vector3 towardsAllies = (allies[0]->GetTransform().Position() - eye).Normalized();
    // On the ground at `reach` (3-D) from the turret's detector, on the allies' side of it.
    const auto standAt = [&](UnitController& unit, float reach) {
        const float across = std::sqrt(reach * reach - eye.y * eye.y);
        const engine::Vector3 flat = engine::Vector3{towardsAllies.x, 0.0f, towardsAllies.z}.Normalized();
        unit.GetTransform().SetPosition(engine::Vector3{eye.x, 0.0f, eye.z} + flat * across);
    };
    std::vector<double> deaths(allies.size(), -1.0);
    for (std::size_t i = 0; i < allies.size(); ++i)
        listening.push_back(allies[i]->OnDeath().Subscribe([this, &deaths, i] { deaths[i] = Now(); }));
    const engine::Quaternion facing = turret->turretView->GetTransform().Rotation();

    standAt(*allies[0], turret->rangeOfAttack + 1.0f);
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_LT(deaths[0], 0.0) << "shot from beyond the range";
    EXPECT_TRUE(turret->turretView->GetTransform().Rotation() == facing) << "turned with nothing in range";

    // The last shot counts from time 0: past the first cooldown the first step in range fires.
    while (Now() < turret->cooldown + 0.5) Step();
    standAt(*allies[0], turret->rangeOfAttack - 2.0f);
    const double inRange = Now();
    ASSERT_TRUE(Until([&] { return deaths[0] >= 0.0; }, 1.0)) << "not shot within its range";
    EXPECT_LE(deaths[0] - inRange, 21.0 / 60.0) << "a tick to wake, a tick to fire";
    standAt(*allies[1], turret->rangeOfAttack - 2.0f);
    ASSERT_TRUE(Until([&] { return deaths[1] >= 0.0; }, turret->cooldown + 1.0));
    const double apart = deaths[1] - deaths[0];
    EXPECT_GT(apart, turret->cooldown);
    EXPECT_LE(apart, turret->cooldown + 11.0 / 60.0) << "the cooldown rounded up to the next tick";
    const engine::Vector3 aim = turret->turretView->GetTransform().Forward();
    EXPECT_GT(engine::Vector3::Dot(engine::Vector3{aim.x, 0, aim.z}.Normalized(),
                                   engine::Vector3{towardsAllies.x, 0, towardsAllies.z}.Normalized()),
              0.8f)
        << "the head turned towards its targets";
    EXPECT_EQ(losses, 0) << "the level's own building still stands for the allies";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevelsVehicles, ::testing::Range<std::size_t>(0, 8));

class DefenceLevels : public LevelVehicles, public ::testing::WithParamInterface<std::size_t> {};

// The protected building of a defence level: a car's wreck blowing up beside it kills a soldier standing
// there but leaves the building whole; its own fall loses the level at once, and nothing follows.
TEST_P(DefenceLevels, are_lost_when_the_protected_building_falls_but_not_by_a_wreck_beside_it) {
    ToLevel(GetParam());
    SCOPED_TRACE(environment);
    ASSERT_FALSE(
        ApplicationScope(*game).Resolve<Configs::SceneConfig>().environmentLevels.at(GetParam()).isAttack);
    const auto guards = Active<Scripts::Building::BuildingLevelEndConditionScript>(Scene());
    ASSERT_EQ(guards.size(), 1u);
    Scripts::Building::BuildingController& building = *guards[0]->buildingController;
    // Wave after wave until one brings a car.
    EnemyCarController* car = nullptr;
    for (int wave = 0; car == nullptr && wave < static_cast<int>(waves->Waves().size()); ++wave) {
        ASSERT_TRUE(Until([&] { return started == wave; }, 8.0)) << ::testing::PrintToString(log.Lines());
        Step();
        const auto cars = Active<EnemyCarController>(Scene());
        if (!cars.empty())
            car = cars.front();
        else
            KillEnemiesButCarriers();
    }
    ASSERT_NE(car, nullptr) << "a defence level without a car";
    UnitController* bystander = nullptr;
    for (auto* unit : Active<UnitController>(Scene())) {
        if (unit->Team() == Team::Enemies && unit->IsHumanoid() && !unit->IsDead()) bystander = unit;
    }
    ASSERT_NE(bystander, nullptr);
    const engine::Vector3 beside = building.GetTransform().Position() + engine::Vector3{5.0f, 0.0f, 0.0f};
    car->GetTransform().SetPosition(beside);
    bystander->GetTransform().SetPosition(beside + engine::Vector3{0.0f, 0.0f, 2.0f});
    Step();
    const float health = building.HP();
    UnitController& carBody = *car->GetComponent<UnitController>();
    carBody.GetDamage({}, carBody.HP() + 1.0f, false);
    EXPECT_TRUE(bystander->IsDead()) << "the wreck blast reached nothing";
    EXPECT_FLOAT_EQ(building.HP(), health);
    EXPECT_EQ(losses, 0);

    building.GetDamage({}, building.HP() + 1.0f, false);
    EXPECT_EQ(losses, 1);
    const int ended = wavesEnded;
    KillEnemiesButCarriers();
    for (int frame = 0; frame < 60 * 5; ++frame) Step();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(wavesEnded, ended) << "a wave ended after the battle was lost";
}

// The defence missions in the shipped order.
INSTANTIATE_TEST_SUITE_P(Shipped, DefenceLevels, ::testing::Values(1, 4, 6));

}  // namespace
}  // namespace Game::Scenarios::Testing
