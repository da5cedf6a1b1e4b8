#pragma once

// A world of twentieth-of-a-second frames with the animation, physics and camera systems, and the
// animator controller a soldier's content defines: "Speed", "Seed" and "Shoot"; the states "Movement",
// "Work", "Patrol" and "Shooting", whose clip calls "Shoot" halfway through.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace Game::Scripts::Units::Testing {

inline engine::WorldSettings TwentiethSecondFrames() {
    engine::WorldSettings settings;
    settings.secondsPerFrame = 0.05;
    return settings;
}

inline std::shared_ptr<const engine::AnimatorController> SoldierController(std::string name = "Soldier") {
    engine::AnimatorControllerDefinition definition;
    definition.name = std::move(name);
    definition.parameters = {engine::AnimatorParameter::Float("Speed"),
                             engine::AnimatorParameter::Float("Seed"),
                             engine::AnimatorParameter::Bool("Shoot")};
    for (const char* state : {"Movement", "Work", "Patrol"}) {
        engine::AnimatorState looped;
        looped.name = state;
        definition.states.push_back(looped);
    }
    engine::AnimatorState shooting;
    shooting.name = "Shooting";
    shooting.length = 0.5f;
    shooting.events = {{0.5f, "Shoot"}};
    definition.states.push_back(shooting);

    engine::AnimatorTransition toShooting;
    toShooting.fromAnyState = true;
    toShooting.to = "Shooting";
    toShooting.canTransitionToSelf = false;
    toShooting.conditions = {{engine::AnimatorConditionMode::True, "Shoot", 0.0f}};
    engine::AnimatorTransition fromShooting;
    fromShooting.from = "Shooting";
    fromShooting.to = "Movement";
    fromShooting.conditions = {{engine::AnimatorConditionMode::False, "Shoot", 0.0f}};
    definition.transitions = {toShooting, fromShooting};
    definition.defaultState = "Movement";
    return engine::AnimatorController::Create(std::move(definition));
}

class AnimationWorldFixture : public ::testing::Test {
protected:
    AnimationWorldFixture() {
        world.AddSystem<engine::AnimationSystem>();
        world.AddSystem<engine::PhysicsSystem>(world.GetServices());
        world.AddSystem<engine::CameraSystem>();
    }

    engine::GameObject& Root(std::string name) {
        return world.GetSceneManager().StartScene().CreateRoot(std::move(name));
    }

    void Frames(int count) { world.Step(count); }

    engine::LogCapture log;
    engine::World world{TwentiethSecondFrames()};
    // Tweens made by the test's own calls go to this world, as they do inside its frames.
    engine::CurrentWorldScope current = world.MakeCurrent();
};

}  // namespace Game::Scripts::Units::Testing
