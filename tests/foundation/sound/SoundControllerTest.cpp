/*
 * Checks which audio calls the sound controller makes, and when. Every scenario builds a
 * SoundFixture, whose recording manager keeps both the list of calls and the groups still playing.
 * The call list shows exact order and arguments; the playing groups show the net effect of several
 * operations in a row. Time moves only through Advance, so the gate on the car death sound can be
 * tested at exact moments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/foundation/sound/SoundFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

using engine::AudioCall;
using Testing::SoundFixture;

// The gap is measured from the last sound that played, not from the last death, and must be more
// than 10 s. With deaths at 15, 19 and 26 the one at 19 is silent and doesn't move the gate, so 26
// plays, being 11 s after 15.
TEST(SoundController, the_car_death_sound_plays_at_most_once_per_10_seconds_and_not_in_the_first_10) {
    struct Case {
        const char* name;
        std::vector<double> deathTimes;
        std::vector<double> soundTimes;
    };
    const Case cases[] = {
        {"within the first 10 s of the run", {2.0, 6.0, 10.0}, {}},
        {"two deaths 4 s apart, a third 11 s after the first", {15.0, 19.0, 26.0}, {15.0, 26.0}},
        {"exactly 10 s after the last sound is still too soon", {12.0, 22.0, 22.5}, {12.0, 22.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundFixture f;
        std::vector<double> soundTimes;
        double now = 0.0;
        for (double death : c.deathTimes) {
            // Death times are absolute and must ascend; Advance takes the step between them, for
            // example 4 s from 15 to 19.
            f.Advance(death - now);
            now = death;
            // The operation returns nothing, so a longer call list is the only sign that the sound
            // played.
            const std::size_t callsBefore = f.audio.Calls().size();
            f.sounds.PlayEnemyCarDeathSound();
            if (f.audio.Calls().size() > callsBefore) {
                EXPECT_EQ(f.audio.Calls().back(), AudioCall::Play("enemyCarDeath", 1.0f));
                soundTimes.push_back(now);
            }
        }
        EXPECT_EQ(soundTimes, c.soundTimes);
    }
}

TEST(SoundController, the_gate_runs_on_scaled_time) {
    SoundFixture f;
    f.Advance(11.0);
    f.sounds.PlayEnemyCarDeathSound();
    f.time.SetTimeScale(0.0f);
    // Thirty real seconds add nothing to scaled time, so the second death still falls within 10 s
    // of the first and stays silent.
    f.Advance(30.0);
    f.sounds.PlayEnemyCarDeathSound();
    EXPECT_EQ(f.audio.Calls().size(), 1u);
}

TEST(SoundController, every_operation_makes_its_own_audio_calls) {
    using Operation = std::function<void(ISoundController&)>;
    struct Case {
        const char* name;
        Operation operation;
        std::vector<AudioCall> calls;
    };
    const engine::Vector3 blast{4.0f, 0.5f, -2.0f};
    // The lists are compared in order, so the sequence of stop and play counts: detection stops
    // the other bus before it plays, while aiming plays first and stops afterwards. The ally death
    // case expects no call at all.
    const Case cases[] = {
        {"ally death", [](ISoundController& s) { s.PlayAllyDeathSound(); }, {}},
        {"lobby drone",
         [](ISoundController& s) { s.LobbyDroneChooseSound(); },
         {AudioCall::Play("droneComing", 1.0f)}},
        {"lobby machine gun",
         [](ISoundController& s) { s.LobbyMachineGunChooseSounds(); },
         {AudioCall::Play("lobbyMachineGunChoose", 1.0f)}},
        {"lobby rocket",
         [](ISoundController& s) { s.LobbyRocketChooseSounds(); },
         {AudioCall::Play("lobbyRocketChoose", 1.0f)}},
        {"special rocket launched",
         [](ISoundController& s) { s.StartSpecialDroneMovementSound(); },
         {AudioCall::Play("droneKamikadzeMovement", 1.0f)}},
        {"special rocket exploded",
         [](ISoundController& s) { s.StopSpecialDroneMovementSound(); },
         {AudioCall::StopBus("KamikadzeDrone")}},
        {"explosion",
         [&](ISoundController& s) { s.ExploreSound(blast, engine::SoundRef{"buildingExplosion"}); },
         {AudioCall::PlayAt("buildingExplosion", blast, 1.0f)}},
        {"target detected",
         [](ISoundController& s) { s.RocketDetection(); },
         {AudioCall::StopBus("RocketAcquisition"), AudioCall::Play("rocketTargetDetection", 1.0f)}},
        {"target being acquired",
         [](ISoundController& s) { s.RocketAiming(); },
         {AudioCall::Play("rocketTargetAcquisition", 1.0f), AudioCall::StopBus("RocketDetection")}},
        {"lock-on over",
         [](ISoundController& s) { s.StopRocketStateSounds(); },
         {AudioCall::StopBus("RocketAcquisition"), AudioCall::StopBus("RocketDetection")}},
        {"rocket select",
         [](ISoundController& s) { s.MultyplayRocketSelectSound(); },
         {AudioCall::Play("multyplayRocketSelect", 1.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so calls from one operation can't show up in the next.
        SoundFixture f;
        // Well past the first 10 s, so an empty call list can't be put down to a gate at the start
        // of the run.
        f.Advance(60.0);
        c.operation(f.sounds);
        EXPECT_EQ(f.audio.Calls(), c.calls);
    }
}

TEST(SoundController, the_lock_on_sounds_replace_each_other_and_stop_together) {
    SoundFixture f;
    f.sounds.RocketDetection();
    // Each lock-on sound stops the other's bus, so only one of the two groups is playing after
    // either call.
    EXPECT_EQ(f.audio.PlayingGroups(), std::vector<std::string>{"rocketTargetDetection"});
    f.sounds.RocketAiming();
    EXPECT_EQ(f.audio.PlayingGroups(), std::vector<std::string>{"rocketTargetAcquisition"});
    f.sounds.RocketDetection();
    EXPECT_EQ(f.audio.PlayingGroups(), std::vector<std::string>{"rocketTargetDetection"});
    f.sounds.RocketAiming();
    // Started alongside the aiming sound to show that ending the lock-on leaves sounds on other
    // buses playing.
    f.sounds.StartSpecialDroneMovementSound();
    f.sounds.StopRocketStateSounds();
    EXPECT_EQ(f.audio.PlayingGroups(), std::vector<std::string>{"droneKamikadzeMovement"});
    f.sounds.StopSpecialDroneMovementSound();
    EXPECT_TRUE(f.audio.Playing().empty());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
