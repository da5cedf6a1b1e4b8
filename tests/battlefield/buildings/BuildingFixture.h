/*
 * Builds a complete building in a small world with physics, and counts the parts that a hit has
 * knocked loose. Build() puts the tree together while its root is off, fills in the controller's
 * fields, then switches the root on and steps the world once, so tests get a building that has
 * started. The result mixes plain pointers into the tree with Refs that can be asked whether their
 * object still exists. The world, random source, events and services are shared by the buildings
 * of one test.
 */
#pragma once

// A building written in code as the building templates build it: the root with its controller and own
// box, a camera detector child, an inactive destroyed version, and a parts object holding the part
// separator, the two meshes and the part boxes (inactive until the first hit). The application's
// arrows, bars and sound are the stand-ins of BattleServices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/PartsSeparator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "engine/visual/MeshRenderer.h"
#include "foundation/events/LevelEvents.h"
#include "tests/battlefield/buildings/BattleServices.h"

namespace Game::Scripts::Building::Testing {

using Units::Team;

// The plain pointers are valid while their objects exist: after the step that removes a dead
// building, controller must not be used. The Refs turn false instead, so tests check those for
// removal. Without a separator, separator stays null and parts empty.
struct BuiltBuilding {
    BuildingController* controller = nullptr;
    PartsSeparator* separator = nullptr;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> cameraDetector;
    engine::Ref<engine::GameObject> destroyed;
    std::vector<engine::Collider*> parts;
};

class BuildingFixture : public ::testing::Test {
protected:
    // Away from the origin, so a check of the explosion point or the wreck's place cannot pass on
    // a default zero position.
    static constexpr engine::Vector3 kBuildingPosition{5.0f, 0.0f, 0.0f};

    // Parts stand 1 m apart along x from (1, 0, 0), so part i is i + 1 m from the origin.
    BuiltBuilding Build(Team team, float health, int partCount, bool withSeparator = true) {
        BuiltBuilding built;
        engine::GameObject& root = scene.CreateRoot("Building");
        // Off while it is assembled, so the components do not wake before the fields below are
        // set.
        root.SetActive(false);
        root.GetTransform().SetPosition(kBuildingPosition);
        root.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        built.root = &root;
        engine::GameObject& detector = root.CreateChild(BuildingController::CameraDetectorName);
        detector.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        built.cameraDetector = &detector;
        engine::GameObject& destroyed = root.CreateChild("Destroyed");
        destroyed.SetActive(false);
        // Local to the root, so the wreck stands at (5, 0, 3) in the world.
        destroyed.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
        built.destroyed = &destroyed;

        BuildingController& controller = services.AddBuilding(root);
        controller.team = team;
        controller.health = health;
        controller.destroyedVersion = &destroyed;
        controller.explosionSound = engine::SoundRef{"Building explosion"};
        built.controller = &controller;

        // When this is false partCount has no effect and the controller's partsSeparator is not
        // set here.
        if (withSeparator) {
            engine::GameObject& partsObject = root.CreateChild("Parts");
            for (int i = 0; i < partCount; ++i) {
                engine::GameObject& part = partsObject.CreateChild("Part" + std::to_string(i));
                part.SetActive(false);
                // A world position, not an offset from the building: part 0 is at x = 1 although
                // the root is at x = 5. At 0.3 m wide and 1 m apart the boxes do not touch.
                part.GetTransform().SetPosition({static_cast<float>(i + 1), 0.0f, 0.0f});
                auto& box = part.AddComponent<engine::BoxCollider>();
                box.SetSize({0.3f, 0.3f, 0.3f});
                built.parts.push_back(&box);
            }
            // The separator is handed the part list here, so the loop that fills it has to come
            // first.
            auto& separator = AddInjected<PartsSeparator>(partsObject, built.parts, random);
            separator.mainMesh = &partsObject.CreateChild("Main").AddComponent<engine::MeshRenderer>();
            engine::GameObject& brokenObject = partsObject.CreateChild("Broken");
            separator.brokenMesh = &brokenObject.AddComponent<engine::MeshRenderer>();
            separator.brokenMesh->SetEnabled(false);
            controller.partsSeparator = &separator;
            built.separator = &separator;
        }
        // Switched on last, when the whole tree is wired; the step that follows lets Start see the
        // final team, health and separator.
        root.SetActive(true);
        // Start.
        world.Step();
        return built;
    }

    // Counts parts with a non-kinematic Rigidbody. A part without a body, or with a kinematic one,
    // counts as still in place. It reads the plain part pointers, so call it before a dead
    // building is removed.
    static int KnockedOff(const BuiltBuilding& built) {
        int knocked = 0;
        for (engine::Collider* part : built.parts) {
            const auto* body = part->GetGameObject().GetComponent<engine::Rigidbody>();
            if (body != nullptr && !body->IsKinematic()) ++knocked;
        }
        return knocked;
    }

    // Members are built in this order and destroyed in reverse: the scene comes from the world,
    // and the services need both the scene and the events, so the world must stay first and the
    // services last.
    engine::World world;
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::Scene& scene = world.GetSceneManager().StartScene();
    // A fixed seed makes the random part of each push the same on every run.
    engine::Random random{7};
    Infrastructure::LevelEvents events;
    BattleServices services{scene, events};
};

}  // namespace Game::Scripts::Building::Testing
