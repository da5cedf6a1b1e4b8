#pragma once

// How a world is made: its seed, its clock, the start scene's name and how many frames a load takes.

#include <cstdint>
#include <string>

#include "engine/core/DeterministicClock.h"

namespace engine {

enum class ClockKind {
    // Every frame lasts secondsPerFrame: tests and the headless game.
    Deterministic,
    // Real elapsed time, capped at 0.1 s a frame: the viewer.
    Real,
};

struct WorldSettings {
    std::uint32_t seed = 0;
    ClockKind clock = ClockKind::Deterministic;
    double secondsPerFrame = DeterministicClock::defaultFrameSeconds;
    std::string startSceneName = "Start";
    int sceneLoadFrames = 2;
};

}  // namespace engine
