/*
 * Checks an audio manager that keeps a list of the calls made on it and of the sound groups still
 * playing. The tests drive it through play, stop and volume calls and read the outcome back from
 * its accessors. A small bank ties groups to buses, so the effect of stopping a bus shows in which
 * groups remain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/RecordingAudioManager.h"
#include "engine/core/LogCapture.h"

namespace engine {
namespace {

// Two groups share a bus and the third has its own, so one stop can be seen to silence several
// groups and spare another.
SoundBank TwoBusBank() {
    return SoundBank{{{"shot", "Weapons"}, {"reload", "Weapons"}, {"engine", "Drone"}}};
}

TEST(RecordingAudioManager, records_every_call_in_order) {
    RecordingAudioManager audio(TwoBusBank());
    audio.Play("shot", 1.0f);
    audio.PlayAt("engine", {1.0f, 2.0f, 3.0f}, 0.5f);
    audio.StopBus("Weapons");
    audio.SetMasterVolume(0.25f);

    const std::vector<AudioCall> expected{AudioCall::Play("shot", 1.0f),
                                          AudioCall::PlayAt("engine", {1.0f, 2.0f, 3.0f}, 0.5f),
                                          AudioCall::StopBus("Weapons"), AudioCall::SetMasterVolume(0.25f)};
    EXPECT_EQ(audio.Calls(), expected);
}

TEST(RecordingAudioManager, a_sound_plays_until_its_bus_is_stopped) {
    RecordingAudioManager audio(TwoBusBank());
    audio.Play("shot", 1.0f);
    audio.PlayAt("engine", {0.0f, 0.0f, 5.0f}, 1.0f);
    audio.Play("reload", 1.0f);
    // The list follows the order in which sounds were started, not the bank's order, where
    // "reload" stands before "engine".
    EXPECT_EQ(audio.PlayingGroups(), (std::vector<std::string>{"shot", "engine", "reload"}));

    audio.StopBus("Weapons");
    EXPECT_EQ(audio.PlayingGroups(), std::vector<std::string>{"engine"});
    audio.StopBus("Nothing plays here");
    EXPECT_EQ(audio.PlayingGroups(), std::vector<std::string>{"engine"});
    audio.StopBus("Drone");
    EXPECT_TRUE(audio.Playing().empty());
}

TEST(RecordingAudioManager, an_unknown_group_is_reported_once_and_an_empty_name_silently_plays_nothing) {
    LogCapture log;
    RecordingAudioManager audio(TwoBusBank());
    audio.Play("missing", 1.0f);
    audio.PlayAt("missing", {}, 1.0f);
    audio.Play("", 1.0f);

    EXPECT_TRUE(audio.Playing().empty());
    // A call that starts no sound is still recorded: two for "missing" and one for the empty name.
    EXPECT_EQ(audio.Calls().size(), 3u);
    // An assertion that ends the test, because the lines below index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].line, "Audio: no sound group named \"missing\"; nothing plays");
}

TEST(RecordingAudioManager, the_master_volume_is_clamped_to_the_unit_range) {
    struct Case {
        float asked;
        float kept;
    };
    const Case cases[] = {{0.0f, 0.0f},  {0.4f, 0.4f}, {1.0f, 1.0f},
                          {-0.5f, 0.0f}, {3.0f, 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        RecordingAudioManager audio(TwoBusBank());
        audio.SetMasterVolume(c.asked);
        EXPECT_EQ(audio.MasterVolume(), c.kept) << "asked " << c.asked;
    }
}

TEST(RecordingAudioManager, a_master_volume_that_is_not_a_number_is_refused) {
    RecordingAudioManager audio(TwoBusBank());
    audio.SetMasterVolume(0.5f);
    // The earlier 0.5 must survive, so the refusal has to come before the new value is stored.
    EXPECT_THROW(audio.SetMasterVolume(std::nanf("")), std::invalid_argument);
    EXPECT_EQ(audio.MasterVolume(), 0.5f);
}

}  // namespace
}  // namespace engine
