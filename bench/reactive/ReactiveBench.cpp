/*
 * Times the reactive and scheduling code: raising a subject to 1000 subscribers, with and without
 * owners, resubscribing each frame, delaying values, and advancing a scheduler that holds many
 * waiting actions. Handlers add to a sum or count deliveries, and some benchmarks report a counter
 * or check a total, so the work done shows beside the time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/reactive/Subject.h"

namespace engine {
namespace {

void RaiseWith1000Subscribers(benchmark::State& state) {
    Subject<int> subject;
    // Each raise adds 1000, so a 32-bit sum would overflow after about 2.1 million raises.
    std::int64_t sum = 0;
    std::vector<DisposablePtr> subscriptions;
    for (int i = 0; i < 1000; ++i)
        subscriptions.push_back(subject.Subscribe([&sum](int value) { sum += value; }));
    for (auto _ : state) subject.OnNext(1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(RaiseWith1000Subscribers);

// Stands for a component: what it owns dies with it.
class Owner final : public Object {};

// The same raise while a component's callback runs, to owner-bound handlers: each runs under its owner.
void RaiseWith1000OwnedSubscribersFromAnotherOwner(benchmark::State& state) {
    Subject<int> subject;
    std::int64_t sum = 0;
    Owner owner;
    Owner raiser;
    for (int i = 0; i < 1000; ++i) subject.Subscribe(owner, [&sum](int value) { sum += value; });
    const CallbackOwnerScope raising(&raiser);
    for (auto _ : state) subject.OnNext(1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(RaiseWith1000OwnedSubscribersFromAnotherOwner);

// A component that resubscribes every frame and ends the previous one by its handle.
void ResubscribeEachFrameWithAnOwner(benchmark::State& state) {
    Subject<int> subject;
    Owner owner;
    DisposablePtr previous;
    for (auto _ : state) {
        if (previous) previous->Dispose();
        previous = subject.Subscribe(owner, [] {});
    }
    // Shows how many subscriptions the owner still holds at the end; if disposed ones stayed in
    // its bag, this would grow with the iteration count.
    state.counters["bag"] = static_cast<double>(owner.OwnedDisposables().Count());
}
BENCHMARK(ResubscribeEachFrameWithAnOwner);

void DelayTenThousandValues(benchmark::State& state) {
    std::int64_t delivered = 0;
    for (auto _ : state) {
        Scheduler scheduler;
        // Has to be in place before Delay is subscribed, so that the delayed values wait on this
        // iteration's scheduler.
        const CurrentSchedulerScope scope(scheduler);
        Subject<int> source;
        const auto subscription = source.Delay(0.5).Subscribe([&delivered](int) { ++delivered; });
        for (int i = 0; i < 10000; ++i) source.OnNext(i);
        // One advance to 1.0 s passes the 0.5 s delay of all 10,000 values, so they are delivered
        // together.
        scheduler.Advance(1.0, 1.0, 1);
    }
    if (delivered != state.iterations() * 10000) state.SkipWithError("not every delayed value was delivered");
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(DelayTenThousandValues)->Unit(benchmark::kMillisecond);

// One frame's work with 10,000 actions waiting: schedule one, cancel one, advance.
void FrameWithTenThousandPending(benchmark::State& state) {
    Scheduler scheduler;
    std::vector<DisposablePtr> waiting;
    // Due times start at 1e9 s while each iteration adds 0.016 s, so no action comes due during
    // the run.
    for (int i = 0; i < 10000; ++i) waiting.push_back(scheduler.Schedule(TimeKind::Scaled, 1e9 + i, [] {}));
    std::uint64_t frame = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        ++frame;
        waiting[next]->Dispose();
        // The new action takes the slot of the one just cancelled, which keeps the number waiting
        // at 10,000.
        waiting[next] = scheduler.Schedule(TimeKind::Scaled, 1e9, [] {});
        next = (next + 1) % waiting.size();
        scheduler.Advance(frame * 0.016, frame * 0.016, frame);
    }
    state.counters["pending"] = static_cast<double>(scheduler.PendingCount());
}
BENCHMARK(FrameWithTenThousandPending);

}  // namespace
}  // namespace engine
