/*
 * Checks camera shake at two levels. The ImpulseManager tests ask for the signal at a chosen place
 * and clock time, so they need no world or frames. The fixture tests send an impulse through an
 * ImpulseSource, step frames and read the main camera, whose pose is the virtual camera's plus the
 * shake. Both levels use the same definition, so their expected numbers follow from one wave.
 */
#include <gtest/gtest.h>

#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::CameraFixture;

// One hertz, full for half a second, gone half a second later: at a quarter second the wave peaks.
ImpulseDefinition Thump() {
    ImpulseDefinition definition;
    definition.amplitude = 0.5f;
    definition.rotationAmplitudeDegrees = 2.0f;
    definition.frequency = 1.0f;
    definition.direction = Vector3::down;
    definition.sustainTime = 0.5f;
    definition.decayTime = 0.5f;
    return definition;
}

TEST(ImpulseSignalOverTime, HoldsThenFadesToExactlyZero) {
    ImpulseManager impulses;
    ImpulseDefinition definition = Thump();
    definition.rotationAmplitudeDegrees = 0.0f;
    impulses.Add(definition, Vector3::zero, 2.0f, 10.0);
    EXPECT_NEAR(impulses.SignalAt(Vector3::zero, 10.25).position.y, -1.0f, 1e-5f) << "amplitude times force";
    // The impulse began at 10, so this is 0.75 seconds in: the wave is at its opposite peak and
    // half faded. The downward push of 0.5 * 2 = 1 becomes 0.5 upwards.
    EXPECT_NEAR(impulses.SignalAt(Vector3::zero, 10.75).position.y, 0.5f, 1e-5f)
        << "half way through the fade";
    const ImpulseSignal after = impulses.SignalAt(Vector3::zero, 11.0);
    EXPECT_EQ(after.position.x, 0.0f);
    EXPECT_EQ(after.position.y, 0.0f);
    EXPECT_EQ(after.position.z, 0.0f);
    EXPECT_EQ(after.rotation.w, 1.0f);
    EXPECT_EQ(impulses.ActiveCount(11.0), 0u);
}

TEST(ImpulseSignalOverDistance, FadesBeyondTheImpactRadius) {
    ImpulseManager impulses;
    ImpulseDefinition definition = Thump();
    definition.impactRadius = 10.0f;
    definition.dissipationDistance = 20.0f;
    impulses.Add(definition, Vector3::zero, 1.0f, 0.0);
    EXPECT_NEAR(impulses.SignalAt({10, 0, 0}, 0.25).position.y, -0.5f, 1e-5f);
    // Full strength holds up to radius 10 and is lost over the next 20, so 20 away leaves half,
    // and 35 lies past the end at 30.
    EXPECT_NEAR(impulses.SignalAt({20, 0, 0}, 0.25).position.y, -0.25f, 1e-5f);
    EXPECT_EQ(impulses.SignalAt({35, 0, 0}, 0.25).position.y, 0.0f);
}

class ImpulseShakeTest : public CameraFixture {
protected:
    ImpulseShakeTest() {
        VirtualCamera& view = Virtual(Object("View", {0, 50, 0}), 10);
        view.GetGameObject().AddComponent<ImpulseListener>();
    }

    Camera& main = MainCamera();
    ImpulseSource& source = Object("MachineGunShake").AddComponent<ImpulseSource>(Thump());
};

TEST_F(ImpulseShakeTest, TheViewShakesAndComesToRestExactlyOnTheVirtualCamera) {
    source.GenerateImpulse(1.0f);
    Frames(1);
    EXPECT_NEAR(main.GetTransform().Position().y, 49.5f, 1e-4f);
    EXPECT_FALSE(main.GetTransform().Rotation() == Quaternion::identity);

    // The 0.5 drop above is the first peak, so a fixture frame lasts a quarter second. Three more
    // reach one second, where sustain and decay are over.
    Frames(3);
    EXPECT_EQ(main.GetTransform().Position().y, 50.0f);
    EXPECT_EQ(main.GetTransform().Position().x, 0.0f);
    EXPECT_EQ(main.GetTransform().Rotation().w, 1.0f);
    EXPECT_EQ(cameras.Impulses().ActiveCount(world.GetTime().TimeSinceStart()), 0u);
}

TEST_F(ImpulseShakeTest, TheVirtualCameraItselfNeverShakes) {
    source.GenerateImpulse(3.0f);
    Frames(1);
    VirtualCameraBase* live = main.GetComponent<CameraBrain>()->LiveCamera();
    ASSERT_NE(live, nullptr);
    // The offset goes to the shown camera; stored here, it would add up from frame to frame.
    EXPECT_EQ(live->GetTransform().Position(), Vector3(0, 50, 0));
}

}  // namespace
}  // namespace engine
