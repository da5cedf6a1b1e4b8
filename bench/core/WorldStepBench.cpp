// Frame cost of World::Step with many components taking part in Update.

#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Services.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class Spinner : public Component {
public:
    Spinner() : Component(Phase::Update) {}

protected:
    void Update() override { angle += GetServices().GetTime().DeltaTime(); }

private:
    float angle = 0.0f;
};

// Writes its transform every frame, as moving units and projectiles do.
class Mover : public Component {
public:
    Mover() : Component(Phase::Update) {}

protected:
    void Update() override {
        Transform& transform = GetTransform();
        transform.SetPosition(transform.Position() + Vector3::forward * GetServices().GetTime().DeltaTime());
    }
};

template <class T>
void StepWith(benchmark::State& state) {
    World world;
    Scene& scene = world.GetSceneManager().StartScene();
    const auto count = static_cast<int>(state.range(0));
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
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_WorldStepUpdating(benchmark::State& state) {
    StepWith<Spinner>(state);
}
void BM_WorldStepMovingTransforms(benchmark::State& state) {
    StepWith<Mover>(state);
}

BENCHMARK(BM_WorldStepUpdating)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStepMovingTransforms)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
