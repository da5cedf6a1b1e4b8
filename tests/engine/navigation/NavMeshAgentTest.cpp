/*
 * Loads a small scene with a ground, a wall and a soldier, and checks how the soldier's navigation
 * agent and its transform drive each other. The fixture registers the systems, loads the scene by
 * stepping the world, and hands each test pointers to the soldier and its agent. The tests then
 * give the agent a destination or write the object's pose, step the world so that the change takes
 * effect, and read the poses back. Sampling and warping are checked straight away, without a step
 * in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ITransformWatcher.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "tests/engine/navigation/NavTestLevel.h"

namespace engine {
namespace {

using navigation_test::InsideWall;

// The walled level of the navigation tests as a scene: a ground collider marked walkable, a wall
// collider marked as an obstacle, and a soldier with an agent west of the wall.
class AgentInScene : public ::testing::Test {
protected:
    AgentInScene() {
        auto source = std::make_shared<CodeSceneSource>();
        // Roots are found again by index below, so their creation order matters: Ground is 0, Wall
        // is 1, Soldier is 2.
        source->Add("Level", [](Scene& scene, World&) {
            GameObject& ground = scene.CreateRoot("Ground");
            // A centre at -0.5 with a height of 1 puts the walkable top at y = 0.
            ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
            auto& groundBox = ground.AddComponent<BoxCollider>();
            groundBox.SetSize({40.0f, 1.0f, 40.0f});
            groundBox.SetNavigationArea(0);
            GameObject& wall = scene.CreateRoot("Wall");
            wall.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
            auto& wallBox = wall.AddComponent<BoxCollider>();
            wallBox.SetSize({2.0f, 2.0f, 20.0f});
            wallBox.SetNavigationObstacle(true);
            GameObject& soldier = scene.CreateRoot("Soldier");
            soldier.GetTransform().SetPosition({-8.0f, 0.0f, 0.0f});
            auto& agent = soldier.AddComponent<NavMeshAgent>();
            // Lifts the object 1 m above the mesh. The mesh is at height 0, so the tests expect a
            // walking soldier at y = 1.
            agent.SetBaseOffset(1.0f);
            agent.SetStoppingDistance(0.5f);
        });
        world.GetSceneManager().SetSource(source);
        world.GetSceneManager().LoadSceneAsync("Level");
        // The scene may not be listed at first, then listed but still loading, so both are tested.
        // The null check must come first because the second half dereferences the result.
        while (world.GetSceneManager().FindScene("Level") == nullptr ||
               !world.GetSceneManager().FindScene("Level")->IsLoaded()) {
            world.Step();
        }
        soldier = &world.GetSceneManager().FindScene("Level")->GetRoot(2);
        agent = soldier->GetComponent<NavMeshAgent>();
    }

    // Members are initialised in this order before the constructor body runs, so both systems
    // exist when the scene starts loading. The navigation system also takes the scene manager,
    // which lives in the world.
    World world;
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(world.GetServices());
    NavigationSystem& navigation =
        world.AddSystem<NavigationSystem>(world.GetServices(), world.GetSceneManager());
    GameObject* soldier = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(AgentInScene, LoadingTheSceneBuildsTheMeshFromItsFlaggedColliders) {
    ASSERT_TRUE(navigation.HasNavMesh());
    EXPECT_TRUE(navigation.SamplePosition({5.0f, 0.0f, 5.0f}, 0.5f).hit);
    // The wall faces are 1 m from this point and the mesh stops short of them by the agent radius,
    // so a reach of 1 m finds nothing.
    EXPECT_FALSE(navigation.SamplePosition({0.0f, 0.0f, 0.0f}, 1.0f).hit);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(AgentInScene, AgentWalksItsObjectAroundTheWallFacingWhereItGoes) {
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
    }
    // Height is left out so that only the direction over the ground counts. The length check comes
    // first, since the angle to a near-zero vector would mean nothing.
    const Vector3 heading{agent->Velocity().x, 0.0f, agent->Velocity().z};
    ASSERT_GT(heading.Magnitude(), 1.0f);
    EXPECT_LT(Vector3::Angle(soldier->GetTransform().Forward(), heading), 30.0f);

    // Ends when the agent stands still. The 1200 steps are a cap, so an agent that never stops
    // fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 1200 && agent->Velocity().SqrMagnitude() > 0.0f; ++frame) {
        world.Step();
        ASSERT_FALSE(InsideWall(soldier->GetTransform().Position()));
    }
    const Vector3 position = soldier->GetTransform().Position();
    EXPECT_NEAR(position.y, 1.0f, 0.05f);
    // Taking off one unit of up removes the base offset. The limit is the stopping distance of 0.5
    // plus 0.05 of slack.
    EXPECT_LE(Vector3::Distance(position - Vector3::up, {8.0f, 0.0f, 0.0f}), 0.55f);
    EXPECT_LE(agent->RemainingDistance(), 0.5f);
}

// Each write of a pose makes physics push the object's colliders again; hundreds of idle units must not.
TEST_F(AgentInScene, AStandingAgentLeavesItsObjectsPoseAlone) {
    struct CountingWatcher final : ITransformWatcher {
        void OnTransformChanged(Transform& transform) override {
            ++changes;
            // The matrix itself is discarded; the call is made for what reading it does inside the
            // transform, as it is once more after the watcher is set.
            static_cast<void>(transform.LocalToWorldMatrix());
        }
        int changes = 0;
    } watcher;
    // The soldier is placed at y = 0 and raised to its base offset by later steps. These steps get
    // such first writes over before counting starts.
    world.Step(10);
    soldier->GetTransform().SetWatcher(&watcher);
    static_cast<void>(soldier->GetTransform().LocalToWorldMatrix());

    world.Step(30);
    EXPECT_EQ(watcher.changes, 0);
    // Shows that the watcher does fire once the agent walks, so the zero above cannot come from a
    // watcher that hears nothing.
    ASSERT_TRUE(agent->SetDestination({-8.0f, 0.0f, 5.0f}));
    world.Step(30);
    EXPECT_GT(watcher.changes, 0);
    // The watcher is a local of this test while the transform belongs to the fixture's world, so
    // it is detached before it goes out of scope.
    soldier->GetTransform().SetWatcher(nullptr);
}

TEST_F(AgentInScene, MovingTheObjectTakesItsAgentAlongAndItWalksOnFromThere) {
    ASSERT_TRUE(agent->SetDestination({-8.0f, 0.0f, 15.0f}));
    world.Step(30);
    const float walked = soldier->GetTransform().Position().z;
    ASSERT_GT(walked, 1.0f);

    soldier->GetTransform().SetPosition({-8.0f, 1.0f, -15.0f});
    world.Step();
    const Vector3 placed = soldier->GetTransform().Position();
    // The agent may already walk on during the one step, hence 0.2 m and not an exact match.
    EXPECT_LT(Vector3::Distance(placed, {-8.0f, 1.0f, -15.0f}), 0.2f);

    // No new destination is set: the one given before the move must still hold from the new place.
    for (int frame = 0; frame < 1200 && agent->RemainingDistance() > 0.5f; ++frame) {
        world.Step();
    }
    EXPECT_LE(Vector3::Distance(soldier->GetTransform().Position(), {-8.0f, 1.0f, 15.0f}), 0.6f);
}

TEST_F(AgentInScene, AnObjectMovedOffTheMeshLandsOnItsNearestPoint) {
    soldier->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    world.Step();
    const Vector3 position = soldier->GetTransform().Position();
    EXPECT_FALSE(InsideWall(position));
    // The nearest free ground is beside the wall, a little over 1 m away. Its ends are 10 m away,
    // so a 2 m limit rules out a landing there.
    EXPECT_LT(Vector3::Distance(position, {0.0f, 1.0f, 0.0f}), 2.0f);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(AgentInScene, AnAgentThatHadArrivedStaysWhereItIsPut) {
    ASSERT_TRUE(agent->SetDestination({-8.0f, 0.0f, 3.0f}));
    for (int frame = 0; frame < 600 && agent->RemainingDistance() > 0.5f; ++frame) {
        world.Step();
    }
    world.Step(30);
    soldier->GetTransform().SetPosition({-12.0f, 1.0f, -6.0f});
    // Gives the agent time to walk back to z = 3 if it still held on to its old destination.
    world.Step(60);
    EXPECT_LT(Vector3::Distance(soldier->GetTransform().Position(), {-12.0f, 1.0f, -6.0f}), 0.2f);
}

TEST_F(AgentInScene, DisabledAgentIgnoresMovesAndItsObjectStays) {
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({8.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent->Warp({5.0f, 0.0f, 5.0f}));
    world.Step(60);
    // Compared exactly: y is still 0, so a disabled agent does not apply even its base offset.
    EXPECT_EQ(soldier->GetTransform().Position(), Vector3(-8.0f, 0.0f, 0.0f));
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->Warp({5.0f, 0.0f, 5.0f}));
    // The target is at mesh height 0 and the object lands at y = 1, with no step needed after the
    // warp.
    EXPECT_LT(Vector3::Distance(soldier->GetTransform().Position(), {5.0f, 1.0f, 5.0f}), 0.1f);
}

TEST_F(AgentInScene, UnloadingTheSceneDropsTheMesh) {
    world.GetSceneManager().UnloadSceneAsync("Level");
    // The unload is only requested above; the mesh is expected to be gone after one step.
    world.Step();
    EXPECT_FALSE(navigation.HasNavMesh());
    // Without a mesh, sampling reports a plain miss, while asking for the mesh itself throws.
    EXPECT_FALSE(navigation.SamplePosition({5.0f, 0.0f, 5.0f}, 0.5f).hit);
    EXPECT_THROW(navigation.Mesh(), std::logic_error);
}

}  // namespace
}  // namespace engine
