#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// 500 static colliders of mixed shapes scattered over a 200 x 200 m level.
std::vector<ColliderId> ScatterColliders(PhysicsWorld& world, int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    std::uniform_real_distribution<float> size(0.5f, 6.0f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    std::vector<ColliderId> colliders;
    for (int i = 0; i < count; ++i) {
        ColliderDesc desc;
        switch (i % 3) {
            case 0:
                desc.shape = BoxShape{{size(random), size(random), size(random)}};
                break;
            case 1:
                desc.shape = SphereShape{size(random) * 0.5f};
                break;
            default:
                desc.shape = CapsuleShape{size(random) * 0.25f, size(random)};
                break;
        }
        desc.pose = {{across(random), size(random), across(random)}, Quaternion::Euler(0.0f, turn(random), 0.0f)};
        desc.layer = i % 8;
        colliders.push_back(world.CreateCollider(desc));
    }
    return colliders;
}

void BM_Raycast1000RaysAgainst500Colliders(benchmark::State& state) {
    PhysicsWorld world;
    ScatterColliders(world, 500);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    std::uniform_real_distribution<float> down(-1.0f, -0.05f);
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        rays.emplace_back(Vector3{across(random), 40.0f, across(random)}, Vector3{across(random), down(random) * 100.0f, across(random)});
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
    const std::vector<ColliderId> colliders = ScatterColliders(world, 500);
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

// A battle's worth of motion: 200 debris bodies settling among the colliders and 50 bullets crossing.
void BM_StepWithDebrisAndBullets(benchmark::State& state) {
    PhysicsWorld world;
    ColliderDesc ground;
    ground.shape = BoxShape{{200.0f, 1.0f, 200.0f}};
    ground.pose.position = {0.0f, -0.5f, 0.0f};
    world.CreateCollider(ground);
    ScatterColliders(world, 500);
    std::mt19937 random(17);
    std::uniform_real_distribution<float> across(-100.0f, 100.0f);
    for (int i = 0; i < 200; ++i) {
        ColliderDesc debris;
        debris.shape = BoxShape{{0.4f, 0.3f, 0.6f}};
        debris.motion = MotionType::Dynamic;
        debris.pose.position = {across(random), 10.0f, across(random)};
        world.CreateCollider(debris);
    }
    for (int i = 0; i < 50; ++i) {
        ColliderDesc bullet;
        bullet.shape = SphereShape{0.05f};
        bullet.isTrigger = true;
        bullet.motion = MotionType::Dynamic;
        bullet.useGravity = false;
        bullet.pose.position = {across(random), 20.0f, across(random)};
        const ColliderId id = world.CreateCollider(bullet);
        world.SetVelocity(id, {0.0f, -150.0f, 10.0f});
    }
    for (auto _ : state) {
        world.Step(0.02f);
        benchmark::DoNotOptimize(world.TakeTriggerEvents());
    }
}
BENCHMARK(BM_StepWithDebrisAndBullets)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
}  // namespace engine
