/*
 * Turns each source value into the selector's result, running the selector separately for every
 * subscriber, while the end signal and disposal follow the OperatorState defaults.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/detail/OperatorState.h"

namespace engine {

namespace detail {

template <class In, class Out, class Selector>
class SelectState final : public OperatorState<Out> {
public:
    SelectState(Observer<Out> observer, Selector selector)
        : OperatorState<Out>(std::move(observer)), selector(std::move(selector)) {}

    void OnNext(const In& value) { this->Emit(selector(value)); }

private:
    Selector selector;
};

}  // namespace detail

// The result type is decayed: a selector returning const int& yields an Observable<int>, so the
// chain does not carry reference types.
template <class T>
template <class Selector>
Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> IObservable<T>::Select(
    Selector selector) const {
    using Out = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    return detail::Lift<Out, T>(AsObservable(), [selector](Observer<Out> observer) {
        return std::make_shared<detail::SelectState<T, Out, Selector>>(std::move(observer), selector);
    });
}

}  // namespace engine
