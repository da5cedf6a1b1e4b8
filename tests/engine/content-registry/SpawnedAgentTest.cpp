/*
 * Builds a small level in code with one walkable box, then spawns an agent on it through a
 * dependency injection scope. The level has to be loaded and stepped before the navigation mesh is
 * checked, and the agent is spawned only after that. The test then compares position and facing
 * with the values given to Instantiate, and lets the agent walk for a while.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/Scope.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A unit spawned by a scope onto walkable ground starts, and walks, from where it was put.
TEST(SpawnedAgent, AUnitInstantiatedByAScopeAtAPlaceStartsThereOnTheMesh) {
    World world;
    world.AddSystem<PhysicsSystem>(world.GetServices());
    NavigationSystem& navigation =
        world.AddSystem<NavigationSystem>(world.GetServices(), world.GetSceneManager());
    auto source = std::make_shared<CodeSceneSource>();
    source->Add("Level", [](Scene& scene, World&) {
        GameObject& ground = scene.CreateRoot("Ground");
        // A box 1 high centred at y -0.5 has its top at y 0, so the ground's surface lies at
        // height zero.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        auto& box = ground.AddComponent<BoxCollider>();
        box.SetSize({40.0f, 1.0f, 40.0f});
        box.SetNavigationArea(0);
    });
    world.GetSceneManager().SetSource(source);
    world.GetSceneManager().LoadSceneAsync("Level");
    world.Step(3);
    ASSERT_TRUE(navigation.HasNavMesh());

    // The base offset of 1 matches the spawn height of 1 above the ground's top at y 0.
    const ObjectTemplate soldier(
        "Soldier", [](GameObject& root) { root.AddComponent<NavMeshAgent>().SetBaseOffset(1.0f); });
    di::Scope scope("project", world.GetServices(), nullptr);
    scope.Build();
    const Quaternion facing = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    GameObject& spawned = scope.Instantiate(soldier, Vector3{6.0f, 1.0f, 6.0f}, facing);
    world.Step();

    auto* agent = spawned.GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(Vector3::Distance(spawned.GetTransform().Position(), {6.0f, 1.0f, 6.0f}), 0.1f);
    EXPECT_LT(Quaternion::Angle(spawned.GetTransform().Rotation(), facing), 0.5f);

    // The target has the same x as the start and lies 12 units away along negative z, so x should
    // hardly change on the way.
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, -6.0f}));
    world.Step(20);
    const Vector3 walking = spawned.GetTransform().Position();
    // After 20 steps z must lie between 3 and 6: the agent has set off, but has covered less than
    // 3 of the 12 units.
    EXPECT_LT(walking.z, 6.0f);
    EXPECT_GT(walking.z, 3.0f);
    EXPECT_NEAR(walking.x, 6.0f, 0.2f);
}

}  // namespace
}  // namespace engine
