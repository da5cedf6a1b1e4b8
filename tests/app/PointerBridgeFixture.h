#pragma once

// A world with physics and cameras, a main camera at the origin looking down +Z at the default
// 1080 x 1920 screen, and builders for boxes in front of it; open, so table cases can arrange scenes.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace dronegame::testing {

class PointerBridgeFixture : public ::testing::Test {
public:
    static constexpr engine::Vector2 screenCentre{540.0f, 960.0f};

    PointerBridgeFixture() { cameraObject.SetTag(std::string(engine::Camera::mainCameraTag)); }

    engine::GameObject& Object(const std::string& name, engine::Vector3 position) {
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    engine::BoxCollider& Box(const std::string& name, engine::Vector3 position, float size = 2.0f) {
        auto& box = Object(name, position).AddComponent<engine::BoxCollider>();
        box.SetSize({size, size, size});
        return box;
    }

    engine::World world;
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::GameObject& cameraObject = Object("Main Camera", engine::Vector3::zero);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
};

}  // namespace dronegame::testing
