#pragma once

// The per-frame phases a component can take part in; the frame loop calls only the components that
// declared a phase, so idle components cost nothing per frame.

#include <cstdint>

namespace engine {

enum class Phase : std::uint8_t {
    None = 0,
    FixedUpdate = 1 << 0,
    Update = 1 << 1,
    LateUpdate = 1 << 2,
};

constexpr Phase operator|(Phase a, Phase b) {
    return static_cast<Phase>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool HasPhase(Phase set, Phase phase) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(phase)) != 0;
}

}  // namespace engine
