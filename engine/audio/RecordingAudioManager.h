#pragma once

// An audio manager with no output device, for tests and headless runs: it records every call and
// keeps what is playing. A headless sound has no length, so it plays until its bus is stopped.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioCall.h"
#include "engine/audio/IAudioManager.h"
#include "engine/audio/SoundBank.h"

namespace engine {

class RecordingAudioManager final : public IAudioManager {
public:
    explicit RecordingAudioManager(SoundBank bank);

    void Play(std::string_view group, float volume) override;
    void PlayAt(std::string_view group, const Vector3& point, float volume) override;
    void StopBus(std::string_view bus) override;
    float MasterVolume() const override { return masterVolume; }
    void SetMasterVolume(float volume) override;

    // Every call so far, in order, including plays of unknown groups.
    const std::vector<AudioCall>& Calls() const { return calls; }
    // The plays still sounding, in the order they started.
    const std::vector<AudioCall>& Playing() const { return playing; }
    // The names of the groups still sounding, in the order they started.
    std::vector<std::string> PlayingGroups() const;

private:
    void Start(AudioCall call);

    SoundBank bank;
    std::vector<AudioCall> calls;
    std::vector<AudioCall> playing;
    std::set<std::string, std::less<>> reportedUnknownGroups;
    float masterVolume = 1.0f;
};

}  // namespace engine
