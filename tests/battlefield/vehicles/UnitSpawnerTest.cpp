#include <gtest/gtest.h>

#include <vector>

#include "battlefield/vehicles/IUnitSpawner.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/battlefield/vehicles/VehicleFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

using UnitSpawnerTest = VehicleFixture;

// A carrier's spawn point lies anywhere in a ball as wide as its stop distance, height included: the
// soldier made there stands on the ground below or above it, on the mesh, registered; far from any
// mesh it keeps the point it was given.
TEST_F(UnitSpawnerTest, stands_each_soldier_on_the_mesh_nearest_its_spawn_point) {
    struct Case {
        engine::Vector3 spawnPoint;
        engine::Vector3 standsAt;
        bool onMesh;
    };
    const Case cases[] = {{{4.0f, 0.0f, 6.0f}, {4.0f, 0.0f, 6.0f}, true},
                          {{-6.0f, 5.0f, 2.0f}, {-6.0f, 0.0f, 2.0f}, true},
                          {{8.0f, -4.5f, -3.0f}, {8.0f, 0.0f, -3.0f}, true},
                          {{0.0f, 0.0f, 400.0f}, {0.0f, 0.0f, 400.0f}, false}};
    auto& spawner = EnvironmentScope().Resolve<IUnitSpawner>();
    int made = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.spawnPoint.y));
        spawner.SpawnEnemy(each.spawnPoint);
        ++made;
        world.Step(2);
        const std::vector<UnitController*> soldiers = SoldiersAtRoot(*environment);
        ASSERT_EQ(soldiers.size(), static_cast<std::size_t>(made));
        UnitController& soldier = *soldiers.back();
        const engine::Vector3 at = soldier.GetTransform().Position();
        EXPECT_NEAR(at.x, each.standsAt.x, 0.3f);
        EXPECT_NEAR(at.y, each.standsAt.y, 0.3f);
        EXPECT_NEAR(at.z, each.standsAt.z, 0.3f);
        EXPECT_EQ(soldier.GetComponent<engine::NavMeshAgent>()->IsOnNavMesh(), each.onMesh);
        EXPECT_EQ(Registry().NumberOfEnemies(), made);
    }
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
