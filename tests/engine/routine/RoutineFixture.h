#pragma once

// A routine runner on a manual real clock, stepped frame by frame like the frame loop does, and
// helpers that let a test see where a routine stands.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/ManualRealClock.h"
#include "engine/routine/RoutineRunner.h"

namespace engine::testing {

// Sets its flag when destroyed: a local of a routine, to see its frame go.
class DestructionProbe {
public:
    explicit DestructionProbe(bool& destroyed) : destroyed(destroyed) {}
    DestructionProbe(const DestructionProbe&) = delete;
    DestructionProbe& operator=(const DestructionProbe&) = delete;
    ~DestructionProbe() { destroyed = true; }

private:
    bool& destroyed;
};

class RoutineFixture : public ::testing::Test {
protected:
    // Frames of unscaledSeconds game time each; scaled time runs timeScale times as fast.
    void Frames(int count, double unscaledSeconds = 0.25, double timeScale = 1.0) {
        for (int i = 0; i < count; ++i) runner.Update(unscaledSeconds * timeScale, unscaledSeconds);
    }

    RoutineOwner Owner(std::string name = "Tester") { return RoutineOwner(std::move(name), this); }

    std::vector<std::string> steps;
    std::shared_ptr<ManualRealClock> clock = std::make_shared<ManualRealClock>();
    RoutineRunner runner{clock};
};

}  // namespace engine::testing
