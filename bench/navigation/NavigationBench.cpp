/*
 * Measures building a navigation mesh, moving a crowd over it and sampling positions on it. All
 * three use the level made by LargeLevel, whose fixed seed gives the same buildings on each call,
 * so their results refer to the same ground.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

// A 200 x 200 m ground with 100 buildings of 3 to 12 m, some turned.
NavMeshBuildInput LargeLevel() {
    NavMeshBuildInput input;
    NavMeshSourceBox ground;
    // Centre at -0.5 with a thickness of 1 puts the walkable top at height 0.
    ground.center = {0.0f, -0.5f, 0.0f};
    ground.size = {200.0f, 1.0f, 200.0f};
    input.walkable.push_back(ground);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-90.0f, 90.0f);
    std::uniform_real_distribution<float> size(3.0f, 12.0f);
    std::uniform_real_distribution<float> turn(0.0f, 90.0f);
    for (int i = 0; i < 100; ++i) {
        NavMeshSourceBox building;
        building.size = {size(random), size(random), size(random)};
        // Half the height as centre stands the building on the ground: a height of 8 spans 0 to 8.
        // Centres stay within 90 m, so even a turned 12 x 12 m building, reaching about 8.5 m from
        // its centre, stays inside the ground's 100 m edge.
        building.center = {across(random), building.size.y * 0.5f, across(random)};
        // Every fourth building is turned, 25 in all; the angle is drawn just for those.
        if (i % 4 == 0) {
            building.rotation = Quaternion::Euler(0.0f, turn(random), 0.0f);
        }
        input.obstacles.push_back(building);
    }
    return input;
}

void BM_BuildNavMesh200mWith100Obstacles(benchmark::State& state) {
    const NavMeshBuildInput input = LargeLevel();
    for (auto _ : state) {
        // The mesh is local to the iteration, so its destruction is timed too.
        NavMesh mesh = NavMesh::Build(input);
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
}
BENCHMARK(BM_BuildNavMesh200mWith100Obstacles)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Crowd300AgentsOneFrame(benchmark::State& state) {
    const NavMesh mesh = NavMesh::Build(LargeLevel());
    // The crowd works on this mesh, which is declared first and so outlives it.
    NavCrowd crowd(mesh);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-95.0f, 95.0f);
    std::vector<NavAgentId> agents;
    for (int i = 0; i < 300; ++i) {
        // A random point can fall inside a building, so it is moved to a mesh position found
        // within 20 m.
        const NavMeshHit start = mesh.SamplePosition({across(random), 0.0f, across(random)}, 20.0f);
        agents.push_back(crowd.AddAgent(start.position));
    }
    // Continues the same random sequence, so each call gives the agents new goals.
    const auto sendAll = [&] {
        for (const NavAgentId agent : agents) {
            const NavMeshHit goal = mesh.SamplePosition({across(random), 0.0f, across(random)}, 20.0f);
            crowd.SetDestination(agent, goal.position);
        }
    };
    sendAll();
    // Plan the paths before measuring, so frames are walking frames.
    for (int i = 0; i < 120; ++i) {
        crowd.Update(1.0f / 60.0f);
    }
    int frame = 0;
    for (auto _ : state) {
        crowd.Update(1.0f / 60.0f);
        // 600 frames are 10 simulated seconds. Fresh goals keep agents from standing at their old
        // ones, and choosing them is left out of the timing.
        if (++frame % 600 == 0) {
            state.PauseTiming();
            sendAll();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Crowd300AgentsOneFrame)->Unit(benchmark::kMicrosecond);

void BM_SamplePositionWithin100m(benchmark::State& state) {
    const NavMesh mesh = NavMesh::Build(LargeLevel());
    std::mt19937 random(9);
    std::uniform_real_distribution<float> across(-95.0f, 95.0f);
    for (auto _ : state) {
        // The two random draws are part of the measured time.
        benchmark::DoNotOptimize(mesh.SamplePosition({across(random), 0.0f, across(random)}, 100.0f));
    }
}
BENCHMARK(BM_SamplePositionWithin100m)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
