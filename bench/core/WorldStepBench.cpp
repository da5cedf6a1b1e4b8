// Frame cost of World::Step with many components taking part in Update, beside the floor it is measured
// against: a plain loop of virtual calls doing the same work on the same components. The per-item
// times of BM_RawVirtualLoop and BM_WorldStepUpdating at one size give the engine's overhead.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Services.h"
#include "engine/scene/World.h"

namespace engine::bench {

// What the raw loop calls; two implementations keep the call a real virtual call.
class Spinning {
public:
    virtual ~Spinning() = default;
    virtual void Spin() = 0;
};

class Spinner : public Component, public Spinning {
public:
    Spinner() : Component(Phase::Update) {}
    void Spin() override { angle += DeltaTime(); }

protected:
    void Update() override { angle += DeltaTime(); }

private:
    float angle = 0.0f;
};

// Writes its transform every frame, as moving units and projectiles do.
class Mover : public Component, public Spinning {
public:
    Mover() : Component(Phase::Update) {}
    void Spin() override { Move(); }

protected:
    void Update() override { Move(); }

private:
    void Move() {
        Transform& transform = GetTransform();
        transform.SetPosition(transform.Position() + Vector3::forward * DeltaTime());
    }
};

namespace {

template <class T>
void Populate(World& world, int count) {
    Scene& scene = world.GetSceneManager().StartScene();
    GameObject* holder = nullptr;
    for (int i = 0; i < count; ++i) {
        // One in ten sits under another, so some world poses come through a parent.
        if (holder && i % 10 == 1) {
            holder->CreateChild("Child").AddComponent<T>();
            continue;
        }
        holder = &scene.CreateRoot("Holder");
        holder->AddComponent<T>();
    }
    world.Step();
}

template <class T>
void StepWith(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    Populate<T>(world, count);
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * count);
}

template <class T>
void RawLoopOver(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    Populate<T>(world, count);
    std::vector<Spinning*> spinning;
    for (T* component : world.GetServices().FindObjectsOfType<T>()) spinning.push_back(component);
    for (auto _ : state) {
        for (Spinning* each : spinning) each->Spin();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_RawVirtualLoop(benchmark::State& state) {
    RawLoopOver<Spinner>(state);
}
void BM_WorldStepUpdating(benchmark::State& state) {
    StepWith<Spinner>(state);
}
void BM_RawVirtualLoopMoving(benchmark::State& state) {
    RawLoopOver<Mover>(state);
}
void BM_WorldStepMovingTransforms(benchmark::State& state) {
    StepWith<Mover>(state);
}

BENCHMARK(BM_RawVirtualLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStepUpdating)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawVirtualLoopMoving)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStepMovingTransforms)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine::bench
