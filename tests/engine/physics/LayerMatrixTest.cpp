#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kUnit = 7;
constexpr int kProjectile = 10;
constexpr int kDetector = 11;
constexpr int kRocket = 15;

class HeardNames : public Component, public ITriggerListener {
public:
    HeardNames() : Component(Phase::None) {}

    void OnTriggerEnter(Collider& other) override { entered.push_back(other.GetGameObject().Name()); }
    void OnTriggerExit(Collider&) override {}

    std::vector<std::string> entered;
};

// The battle's layer table says shots ignore the detector layer and each other; the physics system
// follows the table of the world it is made in.
class LayerMatrix : public ::testing::Test {
protected:
    LayerMatrix() {
        LayerCollisionMatrix& matrix = world.GetServices().GetLayers().Collisions();
        matrix.SetCollides(kProjectile, kDetector, false);
        matrix.SetCollides(kRocket, kDetector, false);
        matrix.SetCollides(kRocket, kRocket, false);
    }

    GameObject& Root(const std::string& name, Vector3 position, int layer) {
        GameObject& object = world.GetSceneManager().StartScene().CreateRoot(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    // A soldier: a solid body, and around it the camera detector's wide trigger on the detector layer.
    void AddUnit(Vector3 position) {
        GameObject& unit = Root("Unit", position, kUnit);
        unit.AddComponent<BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
        GameObject& detector = unit.CreateChild("CameraDetector");
        detector.SetLayer(kDetector);
        auto& volume = detector.AddComponent<BoxCollider>();
        volume.SetSize({3.0f, 3.0f, 3.0f});
        volume.SetIsTrigger(true);
    }

    // A fast trigger shot without gravity, listening for what it enters.
    HeardNames& Shoot(const std::string& name, Vector3 from, Vector3 velocity, int layer) {
        GameObject& shot = Root(name, from, layer);
        auto& sphere = shot.AddComponent<SphereCollider>();
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        auto& body = shot.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity(velocity);
        return shot.AddComponent<HeardNames>();
    }

    World world;
};

TEST_F(LayerMatrix, ABulletFliesThroughTheCameraDetectorIntoTheUnit) {
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(world.GetServices());
    EXPECT_FALSE(physics.World().LayerMatrix().Collides(kProjectile, kDetector));
    AddUnit({0.0f, 0.0f, 10.0f});
    // At 150 m/s a step is 3 m, as deep as the detector: only the sweep can see it.
    HeardNames& bullet = Shoot("Bullet", Vector3::zero, {0.0f, 0.0f, 150.0f}, kProjectile);

    world.Step(10);

    EXPECT_THAT(bullet.entered, ::testing::ElementsAre("Unit"));
}

TEST_F(LayerMatrix, TheRocketsOfOneSalvoNeverSetEachOtherOff) {
    world.AddSystem<PhysicsSystem>(world.GetServices());
    Root("Depot", {0.0f, 0.0f, 30.0f}, 6).AddComponent<BoxCollider>().SetSize({6.0f, 4.0f, 2.0f});
    // Two of the four fire points, converging on the depot through each other's path.
    HeardNames& left = Shoot("Left", {-2.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 60.0f}, kRocket);
    HeardNames& right = Shoot("Right", {2.0f, 0.0f, 0.0f}, {-8.0f, 0.0f, 60.0f}, kRocket);
    // Side by side from the first step on, like the middle pair of a salvo.
    HeardNames& inner = Shoot("Inner", {-0.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 60.0f}, kRocket);

    world.Step(40);

    EXPECT_THAT(left.entered, ::testing::ElementsAre("Depot"));
    EXPECT_THAT(right.entered, ::testing::ElementsAre("Depot"));
    EXPECT_THAT(inner.entered, ::testing::ElementsAre("Depot"));
}

TEST_F(LayerMatrix, AChangedTableIsFollowedAtTheNextStep) {
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(world.GetServices());
    world.GetServices().GetLayers().Collisions().SetCollides(kProjectile, kDetector, true);
    AddUnit({0.0f, 0.0f, 10.0f});
    HeardNames& bullet = Shoot("Bullet", Vector3::zero, {0.0f, 0.0f, 150.0f}, kProjectile);

    world.Step(10);

    EXPECT_TRUE(physics.World().LayerMatrix().Collides(kProjectile, kDetector));
    EXPECT_THAT(bullet.entered, ::testing::ElementsAre("CameraDetector", "Unit"));
}

}  // namespace
}  // namespace engine
