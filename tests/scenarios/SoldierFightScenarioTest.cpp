/*
 * Loads the first three configured levels, each in a freshly booted game, and lets the two sides
 * fight without any player input. For each level it first checks the setup, that is, places on the
 * navigation mesh and as many minds as bodies, then steps until the first death while collecting
 * the names of the states the minds pass through. Idle types are gathered over all the levels and
 * judged only at the end, since one level need not hold every kind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/soldiers/places/PatrolPlace.h"
#include "battlefield/soldiers/places/WorkingPlace.h"
#include "battlefield/units/UnitController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/scenes/ISceneController.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/State.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Units::HumanoidBehavior;
using Scripts::Units::IdleTypes;
using Scripts::Units::Team;

template <class T>
std::vector<T*> FightSceneComponents(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        // The units of waves still to come sit inactive; only those in the battle count.
        for (T* each : root->GetComponentsInChildren<T>(true)) {
            if (each->GetGameObject().ActiveInHierarchy()) found.push_back(each);
        }
    }
    return found;
}

class SoldierFight : public ScenarioFixture {
protected:
    // Uses EXPECT because a failing ASSERT returns without a value, which does not compile in a
    // function that returns one. A failed wait is thus reported and the game still handed back. A
    // level outside the configured lists makes at() throw.
    std::unique_ptr<dronegame::GameWorld> ToLevel(std::size_t level) {
        auto game = Boot();
        EXPECT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        const auto& config = ApplicationScope(*game).Resolve<Configs::SceneConfig>();
        environment = config.environmentLevels.at(level).sceneName;
        ApplicationScope(*game).Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle(
            config.gamePlayLevels.at(level), environment);
        EXPECT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
        return game;
    }
    const engine::Scene& Environment(dronegame::GameWorld& game) {
        const engine::Scene* scene = game.GetWorld().GetSceneManager().FindScene(environment);
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    // Set by ToLevel and read by Environment, so ToLevel has to run first; each call replaces the
    // name.
    std::string environment;
};

// The first levels' soldiers have minds, rolled peaceful activities, and
// markers on the navigation mesh; left alone, the two sides walk at each other, shoot and fall.
TEST_F(SoldierFight, the_first_levels_soldiers_fight_each_other) {
    // Declared outside the loop so that it adds up over the levels, unlike the states and deaths,
    // which start anew for each one.
    std::set<IdleTypes> idleTypes;
    for (std::size_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const auto game = ToLevel(level);
        engine::World& world = game->GetWorld();
        world.Step(15);
        const engine::Scene& scene = Environment(*game);
        auto& navigation = world.GetServices().Require<engine::NavigationSystem>();
        const auto onMesh = [&navigation](const engine::Transform& marker) {
            // A marker counts as on the mesh when the query finds a point of it within 0.5 units,
            // so a small offset in height or at an edge is allowed.
            const engine::NavMeshHit hit = navigation.SamplePosition(marker.Position(), 0.5f);
            return hit.hit;
        };
        const auto workPlaces = FightSceneComponents<Scripts::Units::WorkingPlace>(scene);
        const auto patrolPlaces = FightSceneComponents<Scripts::Units::PatrolPlace>(scene);
        EXPECT_GE(workPlaces.size(), 2u);
        EXPECT_GE(patrolPlaces.size(), 3u);
        for (auto* place : workPlaces)
            EXPECT_TRUE(onMesh(place->GetTransform())) << place->GetGameObject().Path();
        for (auto* place : patrolPlaces)
            EXPECT_TRUE(onMesh(place->GetTransform())) << place->GetGameObject().Path();

        const auto minds = FightSceneComponents<HumanoidBehavior>(scene);
        const auto bodies = FightSceneComponents<Scripts::Units::UnitController>(scene);
        // Compares the counts only; it does not check that each mind sits on the same object as a
        // body.
        ASSERT_EQ(minds.size(), bodies.size());
        for (HumanoidBehavior* mind : minds) {
            ASSERT_NE(mind->Fsm(), nullptr);
            idleTypes.insert(mind->IdleType());
        }

        std::set<std::string> statesSeen;
        int dead = 0;
        // Runs for at most 2400 frames and stops after the first one that ends with a dead unit.
        for (int frame = 0; frame < 60 * 40 && dead == 0; ++frame) {
            world.Step();
            // Collected again every frame, because units of later waves become active during the
            // fight and would be missing from a list made once.
            for (const auto& mind : FightSceneComponents<HumanoidBehavior>(scene)) {
                // A machine may have no current state, and such a mind is passed over for this
                // frame.
                if (const auto* state = mind->Fsm()->StateCurrent()) statesSeen.insert(state->ToString());
            }
            // Reset before each count, so the number is the active bodies that are dead in this
            // frame, not a sum over frames.
            dead = 0;
            for (auto* body : FightSceneComponents<Scripts::Units::UnitController>(scene))
                dead += body->IsDead() ? 1 : 0;
        }
        // It is enough that one soldier was in the state after one step. The names have to match
        // what ToString returns exactly.
        EXPECT_TRUE(statesSeen.count("FollowEnemyState")) << ::testing::PrintToString(statesSeen);
        EXPECT_TRUE(statesSeen.count("Shooting")) << ::testing::PrintToString(statesSeen);
        EXPECT_GE(dead, 1) << ::testing::PrintToString(statesSeen);
    }
    // The roll is the game's: with its seed these levels hold workers and patrollers.
    EXPECT_TRUE(idleTypes.count(IdleTypes::Worker));
    EXPECT_TRUE(idleTypes.count(IdleTypes::Patrol));
}

}  // namespace
}  // namespace Game::Scenarios::Testing
