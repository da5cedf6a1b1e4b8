#pragma once

// The world's routine runner as a world system; every world makes its own, before any other system.
// Components start routines through ComponentRoutines.h. The runner's frame follows the world's
// clock, so a wait begun anywhere in a frame counts from that frame's time; due routines resume at
// the update stage.

#include <cstdint>
#include <memory>

#include "engine/core/IWorldSystem.h"
#include "engine/core/Time.h"
#include "engine/routine/IRealClock.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

class RoutineSystem final : public IWorldSystem {
public:
    explicit RoutineSystem(const Time& time);
    RoutineSystem(const Time& time, std::shared_ptr<const IRealClock> realClock);

    // The runner, its clock first brought up to the world's current frame.
    RoutineRunner& Runner();
    void OnUpdate() override;

private:
    void CatchUpWithTheWorldClock();

    const Time& time;
    RoutineRunner runner;
    std::uint64_t frame;
    double scaledTime;
    double unscaledTime;
};

}  // namespace engine
