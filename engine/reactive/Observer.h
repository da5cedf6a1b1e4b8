#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// What a subscriber receives: each value, then at most one end signal.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

namespace detail {

// Lets a handler take the value or ignore it: Subscribe([](int v) {...}) or Subscribe([] {...}).
template <class T, class Handler>
std::function<void(const T&)> ToNextHandler(Handler&& handler) {
    using Stored = std::decay_t<Handler>;
    if constexpr (std::invocable<Stored&, const T&>) {
        return std::function<void(const T&)>(std::forward<Handler>(handler));
    } else {
        static_assert(std::invocable<Stored&>, "a handler takes the event's value or nothing");
        return [handler = Stored(std::forward<Handler>(handler))](const T&) mutable { handler(); };
    }
}

}  // namespace detail
}  // namespace engine
