#pragma once

#include <functional>

namespace engine {

// What a subscriber receives: each value, then at most one end signal.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

}  // namespace engine
