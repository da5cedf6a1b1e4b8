/*
 * Checks the life cycle of particle effects: emitting, letting the last particles die, then
 * carrying out the stop action. Time moves in quarter-second frames, so the expected states follow
 * from counting frames against duration and lifetime. Other tests cover how Play and Stop pass
 * through child objects, and the colour and motion of the particles.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/visual/ParticleSystem.h"
#include "tests/engine/visual/VisualFixture.h"

namespace engine {
namespace {

using testing::VisualFixture;

class ParticleSystemTest : public VisualFixture {
protected:
    // A one-second effect that bursts 8 particles at its start, each living 1.5 s.
    ParticleSystem& Blast(GameObject& object) {
        auto& blast = object.AddComponent<ParticleSystem>();
        blast.SetLoop(false);
        blast.SetDuration(1.0f);
        blast.SetStartLifetime(1.5f);
        // With no steady emission the burst is the only source, so the particle count is exactly
        // 8.
        blast.SetRateOverTime(0.0f);
        blast.SetBurstCount(8);
        return blast;
    }
};

TEST_F(ParticleSystemTest, AFinishedEffectDestroysItsObjectWhenAskedTo) {
    GameObject& effect = Object("Explosion");
    ParticleSystem& blast = Blast(effect);
    blast.SetStopAction(ParticleSystemStopAction::Destroy);
    // Turns false once the object is destroyed, so it can be tested when effect may no longer be
    // used.
    const Ref<GameObject> handle(effect);
    EXPECT_TRUE(blast.IsPlaying()) << "plays on awake";
    Frames(1);
    EXPECT_EQ(blast.Particles().size(), 8u);

    // Reaches 1.0 s, the end of the duration. The particles were born in the first frame, at 0.25
    // s, and live until 1.75 s.
    Frames(3);
    EXPECT_FALSE(blast.IsEmitting());
    EXPECT_TRUE(blast.IsPlaying()) << "its particles still fly";
    Frames(2);
    EXPECT_TRUE(handle) << "emission ended at 1 s; the burst dies 1.5 s after the first frame";
    // This is frame 7, at 1.75 s, when the burst dies and the stop action runs.
    Frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(ParticleSystemTest, ALoopingEffectIsFinishedOnlyAfterStop) {
    GameObject& effect = Object("Smoke");
    ParticleSystem& smoke = effect.AddComponent<ParticleSystem>();
    smoke.SetStartLifetime(0.5f);
    smoke.SetStopAction(ParticleSystemStopAction::Disable);
    Frames(12);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_FALSE(smoke.Particles().empty());

    smoke.Stop();
    // An explicit Stop ends IsPlaying at once, even with particles left; IsAlive is what still
    // reports them. An effect that merely runs out of duration keeps IsPlaying until its particles
    // are gone.
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_TRUE(smoke.IsAlive());
    // Two frames are 0.5 s, the full lifetime of the youngest particles.
    Frames(2);
    EXPECT_FALSE(effect.ActiveSelf());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSubtreeUnlessToldOtherwise) {
    GameObject& root = Object("Hit");
    ParticleSystem& sparks = root.AddComponent<ParticleSystem>();
    ParticleSystem& dust = root.CreateChild("Dust").AddComponent<ParticleSystem>();
    // False leaves the children out. No frame is stepped in this test, so these calls take effect
    // immediately.
    sparks.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(dust.IsPlaying());

    // Reaches the child although sparks itself has already stopped.
    sparks.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(dust.IsPlaying());
    EXPECT_TRUE(dust.Particles().empty());

    sparks.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_TRUE(dust.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesCarryTheStartColourAndFlyOut) {
    GameObject& object = Object("Muzzle");
    object.GetTransform().SetPosition({0, 5, 0});
    ParticleSystem& flash = Blast(object);
    flash.SetStartColor(Color::yellow);
    flash.SetStartSpeed(2.0f);
    // The system plays on awake, so it is cleared and started again with all its settings in
    // place.
    flash.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    flash.Play(false);
    Frames(2);
    // Without this the loop would pass on an empty list.
    ASSERT_FALSE(flash.Particles().empty());
    for (const Particle& particle : flash.Particles()) {
        EXPECT_EQ(particle.color, Color::yellow);
        // Born in the first frame and moved only in the second: 2 units/s for 0.25 s is 0.5.
        EXPECT_NEAR(Vector3::Distance(particle.position, {0, 5, 0}), 0.5f, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
