#pragma once

#include <memory>
#include <utility>

#include "engine/core/Disposable.h"
#include "engine/reactive/AssignableDisposable.h"
#include "engine/reactive/Observer.h"

namespace engine {
template <class T>
class Observable;
}  // namespace engine

namespace engine::detail {

// One subscriber's link in an operator chain: its downstream observer and its upstream
// subscription. Ending or disposing the link releases both, so chains tear down whole.
template <class Out>
class OperatorState {
public:
    explicit OperatorState(Observer<Out> observer)
        : downstream(std::make_shared<const Observer<Out>>(std::move(observer))) {}
    OperatorState(const OperatorState&) = delete;
    OperatorState& operator=(const OperatorState&) = delete;
    virtual ~OperatorState() = default;

    void SetUpstream(DisposablePtr subscription) { upstream.Set(std::move(subscription)); }
    bool Stopped() const { return downstream == nullptr; }

    void Emit(const Out& value) {
        // A local copy keeps the handler alive if it disposes its own subscription.
        const auto observer = downstream;
        if (observer && observer->onNext) observer->onNext(value);
    }

    void Complete() {
        const auto observer = std::move(downstream);
        downstream = nullptr;
        upstream.Dispose();
        if (observer && observer->onCompleted) observer->onCompleted();
    }

    // The end signal from upstream; operators that hold values back override it.
    virtual void OnUpstreamCompleted() { Complete(); }

    // Disposal by the subscriber: no end signal.
    virtual void Stop() {
        const auto observer = std::move(downstream);
        downstream = nullptr;
        upstream.Dispose();
    }

protected:
    void ReleaseUpstream() { upstream.Dispose(); }

private:
    std::shared_ptr<const Observer<Out>> downstream;
    AssignableDisposable upstream;
};

// Builds an operator: each subscriber gets its own State (an OperatorState<Out> with OnNext(In)).
template <class Out, class In, class MakeState>
Observable<Out> Lift(Observable<In> source, MakeState makeState) {
    return Observable<Out>([source = std::move(source), makeState](Observer<Out> observer) -> DisposablePtr {
        const auto state = makeState(std::move(observer));
        state->SetUpstream(source.SubscribeObserver(
            {[state](const In& value) { state->OnNext(value); }, [state] { state->OnUpstreamCompleted(); }}));
        return MakeDisposable([state] { state->Stop(); });
    });
}

}  // namespace engine::detail
