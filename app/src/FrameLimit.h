#pragma once

// When a running loop stops: after a number of frames, at a scripted or player's quit, or at a stop
// signal, whichever comes first.

#include <optional>

#include "app/src/ShutdownSignals.h"
#include "engine/input/Input.h"

namespace dronegame {

class FrameLimit {
public:
    FrameLimit(std::optional<int> frames, const engine::Input& input, const ShutdownSignals& signals)
        : frames(frames), input(input), signals(signals) {}

    // Asked before each frame with the number of frames run so far.
    bool Reached(int framesRun) const {
        return (frames && framesRun >= *frames) || input.QuitRequested() || signals.StopRequested();
    }

private:
    std::optional<int> frames;
    const engine::Input& input;
    const ShutdownSignals& signals;
};

}  // namespace dronegame
