#pragma once

// A world with the animation system whose frames last a quarter second, so normalized times land on
// exact binary fractions, and a log capture for the animators' complaints.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"

namespace engine::testing {

inline constexpr double kQuarterSecond = 0.25;

inline WorldSettings QuarterSecondFrames() {
    WorldSettings settings;
    settings.secondsPerFrame = kQuarterSecond;
    return settings;
}

// States of one second each unless a test says otherwise.
inline AnimatorState StateOf(std::string name, bool loop = true, float length = 1.0f) {
    AnimatorState state;
    state.name = std::move(name);
    state.loop = loop;
    state.length = length;
    return state;
}

class AnimationFixture : public ::testing::Test {
protected:
    AnimationFixture() { world.AddSystem<AnimationSystem>(); }

    GameObject& Object(std::string name) {
        return world.GetSceneManager().StartScene().CreateRoot(std::move(name));
    }

    Animator& AnimatorWith(AnimatorControllerDefinition definition, std::string objectName = "Unit") {
        return Object(std::move(objectName))
            .AddComponent<Animator>(AnimatorController::Create(std::move(definition)));
    }

    void Frames(int count) { world.Step(count); }

    LogCapture log;
    World world{QuarterSecondFrames()};
};

}  // namespace engine::testing
