#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace {

// A screen's worth of UI and object tweens, all endless so the count holds while measuring.
void BM_TweenRunnerUpdate(benchmark::State& state) {
    engine::TweenRunner runner;
    engine::CurrentTweenRunnerScope scope(runner);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    for (float& value : values) {
        engine::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        runner.Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenRunnerUpdate)->Arg(100)->Arg(1000)->Arg(10000);

// Short-lived tweens made and completed every frame: the churn of hit flashes and counters.
void BM_TweenChurn(benchmark::State& state) {
    engine::TweenRunner runner;
    engine::CurrentTweenRunnerScope scope(runner);
    float value = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.0f);
        }
        runner.Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenChurn)->Arg(100);

// A sequence of many steps, as the win screen's opening plays one.
void BM_SequenceUpdate(benchmark::State& state) {
    engine::TweenRunner runner;
    engine::CurrentTweenRunnerScope scope(runner);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    engine::Sequence sequence = engine::Tween::NewSequence();
    for (float& value : values) {
        sequence.Append(
            engine::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f));
        sequence.AppendCallback([] {});
    }
    sequence.SetLoops(-1);
    for (auto _ : state) {
        runner.Update(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_SequenceUpdate)->Arg(10)->Arg(100);

}  // namespace
