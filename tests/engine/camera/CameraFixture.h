/*
 * Gives the camera tests a common starting point. The member initialisers create the world and
 * then its camera system, and the constructor body adds animation and the screen size. Fixtures
 * derived from this one can therefore create objects in their own member initialisers. Tests build
 * objects with the helpers, which return references, and advance time with Frames.
 */
#pragma once

// A world of quarter-second frames with the animation and camera systems and an 800 x 600 screen, and
// builders for a main camera with a brain and for virtual cameras.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"

namespace engine::testing {

class CameraFixture : public ::testing::Test {
protected:
    static WorldSettings QuarterSecondFrames() {
        WorldSettings settings;
        // A quarter has an exact binary form, so adding up frame times brings in no rounding.
        settings.secondsPerFrame = 0.25;
        return settings;
    }

    CameraFixture() {
        world.AddSystem<AnimationSystem>();
        cameras.SetScreenSize(800, 600);
    }

    GameObject& Object(std::string name, Vector3 position = Vector3::zero) {
        // Objects are created as roots, so the position given is also their world position.
        GameObject& object = world.GetSceneManager().StartScene().CreateRoot(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    Camera& MainCamera(std::string name = "Main Camera") {
        GameObject& object = Object(std::move(name));
        object.SetTag(std::string(Camera::mainCameraTag));
        Camera& camera = object.AddComponent<Camera>();
        object.AddComponent<CameraBrain>();
        return camera;
    }

    VirtualCamera& Virtual(GameObject& object, int priority) {
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }

    void Frames(int count) { world.Step(count); }

    World world{QuarterSecondFrames()};
    // Must stay declared after the world, because members are initialised in declaration order and
    // this one calls into it.
    CameraSystem& cameras = world.AddSystem<CameraSystem>();
};

}  // namespace engine::testing
