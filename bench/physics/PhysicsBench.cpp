/*
 * Times the physics world on generated scenes: ray casts and closest-point queries against the
 * static scatter, and 60-step runs of the battle scene set against bare Bullet. Build turns the
 * descriptions into colliders for the physics world, while the bare scene builds itself from the
 * same list. The query benchmarks build one world before the timed loop and reuse it. The step
 * benchmarks build a new world in each iteration, because stepping moves the bodies and every run
 * has to start from the same state.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "bench/physics/BattleScene.h"
#include "bench/physics/RawBulletScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::bench {
namespace {

// Simulated seconds per step, so a run of 60 steps covers 1.2 s of the battle.
constexpr float kFixedDelta = 0.02f;
// Steps per measured iteration: from the first fall until most debris has come to rest.
constexpr int kStepsPerRun = 60;

// Returns one id per body in the order of the list, so ids[i] belongs to bodies[i]. Velocity is
// not part of the collider's description, so it is set after creation, and for dynamic bodies
// alone.
std::vector<ColliderId> Build(PhysicsWorld& world, const std::vector<BodySpec>& bodies) {
    std::vector<ColliderId> ids;
    for (const BodySpec& body : bodies) {
        ColliderDesc desc;
        desc.shape = body.shape;
        desc.pose = body.pose;
        desc.layer = body.layer;
        desc.motion = body.motion;
        desc.isTrigger = body.isTrigger;
        desc.useGravity = body.useGravity;
        const ColliderId id = world.CreateCollider(desc);
        if (body.motion == MotionType::Dynamic) {
            world.SetVelocity(id, body.velocity);
        }
        ids.push_back(id);
    }
    return ids;
}

void BM_Raycast1000RaysAgainst500Colliders(benchmark::State& state) {
    PhysicsWorld world;
    Build(world, MakeStaticScatter(500));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    std::uniform_real_distribution<float> down(-1.0f, -0.05f);
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        // Scattered bodies reach y = 9 at most (centre up to 6, half height up to 3), so each ray
        // starts above them. The vertical part of the direction lies between -100 and -5, so each
        // ray points down, from steep to nearly level. This scene has no ground, so a ray can miss
        // everything.
        rays.emplace_back(Vector3{across(random), 40.0f, across(random)},
                          Vector3{across(random), down(random) * 100.0f, across(random)});
    }
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& ray : rays) {
            hits += world.Raycast(ray).has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000RaysAgainst500Colliders)->Unit(benchmark::kMicrosecond);

void BM_ClosestPoint500Queries(benchmark::State& state) {
    PhysicsWorld world;
    // The scatter adds no ground, so there are exactly 500 ids, and query i pairs collider i with
    // point i. The scatter count, the point count and the loop bound have to change together.
    const std::vector<ColliderId> colliders = Build(world, MakeStaticScatter(500));
    std::mt19937 random(13);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    std::vector<Vector3> points;
    for (int i = 0; i < 500; ++i) {
        points.push_back({across(random), across(random) * 0.1f, across(random)});
    }
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            benchmark::DoNotOptimize(world.ClosestPoint(colliders[i], points[i]));
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ClosestPoint500Queries)->Unit(benchmark::kMicrosecond);

// Each scene is stepped by our physics world and by bare Bullet, one after the other, so the two
// figures of a run can be compared: the items processed are steps.
BattleSceneOptions SceneOf(const benchmark::State& state) {
    // The two arguments come in the order StepScenes gives them; static colliders and debris keep
    // their defaults of 500 and 200.
    BattleSceneOptions options;
    options.bullets = static_cast<int>(state.range(0));
    options.detectors = static_cast<int>(state.range(1));
    return options;
}

void BM_StepOurs(benchmark::State& state) {
    const std::vector<BodySpec> bodies = MakeBattleScene(SceneOf(state));
    for (auto _ : state) {
        // Building the world is kept out of the time, as is destroying it after the run, so the
        // figure covers the 60 steps.
        state.PauseTiming();
        auto world = std::make_unique<PhysicsWorld>();
        Build(*world, bodies);
        state.ResumeTiming();
        for (int step = 0; step < kStepsPerRun; ++step) {
            world->Step(kFixedDelta);
            // Taking the events sits inside the timed stretch, so its cost counts as part of our
            // step; the bare Bullet loop has nothing to match it.
            benchmark::DoNotOptimize(world->TakeTriggerEvents());
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

void BM_StepRawBullet(benchmark::State& state) {
    const std::vector<BodySpec> bodies = MakeBattleScene(SceneOf(state));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<RawBulletScene>(bodies);
        state.ResumeTiming();
        for (int step = 0; step < kStepsPerRun; ++step) {
            world->Step(kFixedDelta);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}

// {bullets, detectors}: debris alone, debris with bullets, and bullets among standing trigger volumes.
void StepScenes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"bullets", "detectors"})->Args({0, 0})->Args({50, 0})->Args({50, 100});
    bench->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_StepRawBullet)->Apply(StepScenes);
BENCHMARK(BM_StepOurs)->Apply(StepScenes);

// Both worlds stepped in turn within each iteration, so a busy machine slows both alike; the counters
// give each one's milliseconds per run and their ratio.
void BM_StepOursOverRawBullet(benchmark::State& state) {
    const std::vector<BodySpec> bodies = MakeBattleScene(SceneOf(state));
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration raw{};
    long run = 0;
    for (auto _ : state) {
        // Building and destroying both worlds is not paused here, so the benchmark's own time
        // column includes it. The counters do not, as each lambda reads the clock just around its
        // own loop.
        auto world = std::make_unique<PhysicsWorld>();
        Build(*world, bodies);
        auto bare = std::make_unique<RawBulletScene>(bodies);
        const auto timeOurs = [&] {
            const auto start = Clock::now();
            for (int step = 0; step < kStepsPerRun; ++step) {
                world->Step(kFixedDelta);
                benchmark::DoNotOptimize(world->TakeTriggerEvents());
            }
            ours += Clock::now() - start;
        };
        const auto timeRaw = [&] {
            const auto start = Clock::now();
            for (int step = 0; step < kStepsPerRun; ++step) {
                bare->Step(kFixedDelta);
            }
            raw += Clock::now() - start;
        };
        // Turn about, so neither always runs on the caches the other warmed.
        if (++run % 2 == 0) {
            // The counter is raised before the test, so the first iteration runs bare Bullet first
            // and the second runs ours first.
            timeOurs();
            timeRaw();
        } else {
            timeRaw();
            timeOurs();
        }
    }
    const double runs = static_cast<double>(state.iterations());
    // Total time over iterations: 300 ms gathered in 10 iterations gives 30 ms per run of 60
    // steps. A ratio above 1 means our world took longer.
    const double oursMs = std::chrono::duration<double, std::milli>(ours).count() / runs;
    const double rawMs = std::chrono::duration<double, std::milli>(raw).count() / runs;
    state.counters["ours_ms"] = oursMs;
    state.counters["raw_ms"] = rawMs;
    state.counters["ratio"] = oursMs / rawMs;
}
BENCHMARK(BM_StepOursOverRawBullet)->Apply(StepScenes)->MinTime(2.0);

}  // namespace
}  // namespace engine::bench
