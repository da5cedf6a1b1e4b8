#pragma once

namespace engine {

// The payload of events that carry no value, so every event is a Subject<T>.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

}  // namespace engine
