#pragma once

#include <concepts>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace engine {

// A multicast command: Execute raises it for every subscriber, with the raise rules of Subject.
template <class T = Unit>
class ReactiveCommand : public Subject<T> {
public:
    void Execute(const T& value) { this->OnNext(value); }
    void Execute() requires std::same_as<T, Unit> { this->OnNext(Unit{}); }
};

}  // namespace engine
