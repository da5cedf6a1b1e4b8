/*
 * Runs the opening levels in the full game and checks their soldiers. The fixture boots to the
 * lobby, moves to a chosen level and remembers the name of its environment scene, which later
 * lookups use to find the units. One test counts both teams and checks their parts on three
 * levels. The other takes the minds out of the first level's soldiers and drives one body by
 * direct calls through walking, shooting and dying.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Units::AnimationSeed;
using Scripts::Units::Team;
using Scripts::Units::UnitController;

// Walks down from the scene's root objects, so the search stays inside this one scene. The true
// argument takes in inactive children too, which is why callers filter by activity where it
// matters.
template <class T>
std::vector<T*> SoldierSceneComponents(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// The first levels' soldiers, from the real templates, on their level's navigation mesh.
class Soldiers : public ScenarioFixture {
protected:
    // Uses EXPECT rather than ASSERT because a GoogleTest fatal assertion needs a function
    // returning void, and this one returns the game. A wait that comes back with 300 has run out
    // of frames, and the log is printed to show why.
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

    // Needs ToLevel to have run, since that sets the scene name. An environment that isn't loaded
    // gives an empty list, which the callers' size checks then report.
    std::vector<UnitController*> Units(dronegame::GameWorld& game, Team team) {
        std::vector<UnitController*> found;
        const engine::Scene* scene = game.GetWorld().GetSceneManager().FindScene(environment);
        if (!scene) return found;
        // The units of waves still to come sit inactive; these are the ones in the battle.
        for (UnitController* unit : SoldierSceneComponents<UnitController>(*scene)) {
            if (unit->Team() == team && unit->GetGameObject().ActiveInHierarchy()) found.push_back(unit);
        }
        return found;
    }

    std::string environment;
};

TEST_F(Soldiers, the_first_levels_hold_allied_and_enemy_soldiers_standing_on_the_mesh) {
    for (std::size_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const auto game = ToLevel(level);
        // The battle flow starts the first wave 0.1 s after the road has loaded.
        game->GetWorld().Step(15);
        const std::vector<UnitController*> allies = Units(*game, Team::Player);
        const std::vector<UnitController*> enemies = Units(*game, Team::Enemies);
        EXPECT_GE(allies.size(), 2u);
        EXPECT_GE(enemies.size(), 2u);
        // The camera detector tells the sides apart: allies must have none and enemies must have
        // one.
        for (UnitController* unit : allies) EXPECT_EQ(unit->CameraDetector(), nullptr);
        for (UnitController* unit : enemies) {
            EXPECT_NE(unit->CameraDetector(), nullptr);
            EXPECT_TRUE(unit->IsHumanoid());
            EXPECT_TRUE(unit->GetComponent<engine::NavMeshAgent>()->IsOnNavMesh())
                << unit->GetGameObject().Path();
        }
    }
}

TEST_F(Soldiers, a_soldier_from_the_template_walks_shoots_at_the_drone_flashes_and_falls) {
    const auto game = ToLevel(0);
    engine::World& world = game->GetWorld();
    // The bodies alone: without their minds the soldiers neither fight nor walk on their own.
    for (Scripts::Units::HumanoidBehavior* mind : SoldierSceneComponents<Scripts::Units::HumanoidBehavior>(
             *world.GetSceneManager().FindScene(environment))) {
        // Done before the first wave starts, and on inactive soldiers as well, so units that wake
        // later have no mind either.
        engine::Destroy(*mind);
    }
    world.Step(15);
    const std::vector<UnitController*> enemies = Units(*game, Team::Enemies);
    ASSERT_GE(enemies.size(), 2u);
    UnitController& walker = *enemies[0];
    // Outlives the soldier: the reference turns false once the object is destroyed, whereas walker
    // may not be touched after that.
    const engine::Ref<engine::GameObject> walkerObject(&walker.GetGameObject());

    // About 5.7 units away on the diagonal, well outside the 0.5 tolerance, so the soldier has to
    // walk to pass.
    const engine::Vector3 goal = walker.GetTransform().Position() + engine::Vector3{4, 0, 4};
    walker.MoveToPoint(goal, AnimationSeed::Common);
    int frames = 0;
    // Gives the walk ten seconds. Running out leaves frames at 601, because the failing comparison
    // still increments it, so the check below fails.
    while (engine::Vector3::Distance(walker.GetTransform().Position(), goal) > 0.5f && frames++ < 600)
        world.Step();
    EXPECT_LT(frames, 600) << ::testing::PrintToString(log.Lines());

    walker.ShootingInPlayer(true);
    std::vector<engine::ParticleSystem*> bursts =
        walker.GetShootingController().GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
    world.Step(30);
    bool anyPlaying = false;
    for (engine::ParticleSystem* burst : bursts) anyPlaying = anyPlaying || burst->IsPlaying();
    EXPECT_TRUE(anyPlaying);

    // Collected while the soldier is whole; the pointers are last read 20 frames after the hit,
    // before the object is expected to go.
    std::vector<engine::Rigidbody*> bodies =
        walker.GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true);
    // Damage equal to the remaining health is enough to kill whatever the template's health is.
    walker.GetDamage({}, walker.HP(), true);
    world.Step(20);
    int falling = 0;
    for (engine::Rigidbody* body : bodies) falling += body->IsKinematic() ? 0 : 1;
    // Exactly one body stays kinematic in the fall: with 12 bodies, 11 must have been released to
    // physics.
    EXPECT_EQ(falling, static_cast<int>(bodies.size()) - 1);
    world.Step(200);
    EXPECT_FALSE(walkerObject);
}

}  // namespace
}  // namespace Game::Scenarios::Testing
