/*
 * Checks that an exception from one trigger listener is logged and contained, so that the world
 * keeps stepping and the other listener on the same object still hears the whole overlap. A ball
 * flies through a trigger gate that carries a throwing listener and a recording one. The test then
 * compares what both heard, which object was the callback owner and the exact log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/CallbackOwner.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Fails on the first enter; notes the current callback owner of each callback.
class FailingEars : public Component, public ITriggerListener {
public:
    // The owner is noted before the throw, so the failing call is counted as well.
    void OnTriggerEnter(Collider&) override {
        owners.push_back(CurrentCallbackOwner());
        if (!failed) {
            failed = true;
            throw std::runtime_error("boom");
        }
    }
    void OnTriggerExit(Collider&) override { owners.push_back(CurrentCallbackOwner()); }

    std::vector<Object*> owners;

private:
    // Makes only the first enter fail; the exit that follows is heard normally.
    bool failed = false;
};

class Ears : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider&) override { heard.push_back("Enter"); }
    void OnTriggerExit(Collider&) override { heard.push_back("Exit"); }

    std::vector<const char*> heard;
};

TEST(TriggerCallbacks, AFailingListenerIsLoggedAndTheOtherListenersStillHearTheOverlap) {
    World world;
    world.AddSystem<PhysicsSystem>(world.GetServices());
    Scene& scene = world.GetSceneManager().StartScene();
    GameObject& gate = scene.CreateRoot("Gate");
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    // The throwing listener is added ahead of the recording one, so a failure that stopped the
    // round would show in what the second one hears.
    auto& failing = gate.AddComponent<FailingEars>();
    auto& ears = gate.AddComponent<Ears>();
    GameObject& ball = scene.CreateRoot("Ball");
    ball.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    ball.AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // The ball needs 2.3 m to touch the gate and 3.7 m to leave it; one second at 10 m/s covers
    // both.
    body.SetVelocity({10.0f, 0.0f, 0.0f});

    LogCapture log;
    world.Step(60);
    EXPECT_THAT(ears.heard, ::testing::ElementsAre("Enter", "Exit"));
    // Two entries: the listener that threw is not dropped and still gets its exit, and the owner
    // is the listener itself each time.
    EXPECT_THAT(failing.owners, ::testing::ElementsAre(&failing, &failing));
    // The whole log is compared, so the failure must be reported exactly once and nothing else may
    // be logged.
    EXPECT_THAT(log.Lines(),
                ::testing::ElementsAre(
                    "engine::(anonymous namespace)::FailingEars.OnTriggerEnter failed on 'Gate': boom"));
}

}  // namespace
}  // namespace engine
