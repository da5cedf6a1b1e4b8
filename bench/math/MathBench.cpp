/*
 * Times single operations of the math types. The rotation and Euler benchmarks feed each result
 * into the next iteration, so the calls form a dependent chain; the matrix one repeats fixed
 * input, and the curve one moves its sample time along.
 */
#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

void RotateVector(benchmark::State& state) {
    const Quaternion rotation = Quaternion::Euler(30.0f, 60.0f, 90.0f);
    Vector3 point{1.0f, 2.0f, 3.0f};
    for (auto _ : state) {
        // A rotation keeps the vector's length, so the chained value does not grow or vanish.
        point = rotation * point;
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(RotateVector);

void EulerRoundTrip(benchmark::State& state) {
    Vector3 angles{30.0f, 60.0f, 90.0f};
    for (auto _ : state) {
        angles = Quaternion::Euler(angles).EulerAngles();
        benchmark::DoNotOptimize(angles);
    }
}
BENCHMARK(EulerRoundTrip);

void TrsAndInverse(benchmark::State& state) {
    const Quaternion rotation = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    for (auto _ : state) {
        const Matrix4x4 m = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, rotation, {2.0f, 2.0f, 2.0f});
        benchmark::DoNotOptimize(m.Inverse());
    }
}
BENCHMARK(TrsAndInverse);

void EvaluateCurve(benchmark::State& state) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < state.range(0); ++i) {
        // Keys lie at times 0, 1, 2 and so on, with values cycling 0, 1, 2.
        keys.push_back({static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f});
    }
    const AnimationCurve curve{keys};
    float time = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(time));
        // Wraps only after passing the key count: with 4 keys, the last at time 3, samples run 0,
        // 0.37 up to 4.07, so a few fall beyond the last key.
        time = time > static_cast<float>(state.range(0)) ? 0.0f : time + 0.37f;
    }
}
BENCHMARK(EvaluateCurve)->Arg(4)->Arg(64);

}  // namespace
}  // namespace engine
