/*
 * Keeps two lists: the full history of calls, and the sounds still playing. Both kinds of play go
 * through Start, which records first and then decides whether the group sounds; StopBus removes
 * from the second list only.
 */
#include "engine/audio/RecordingAudioManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

RecordingAudioManager::RecordingAudioManager(SoundBank bank) : bank(std::move(bank)) {}

void RecordingAudioManager::Play(std::string_view group, float volume) {
    Start(AudioCall::Play(std::string(group), volume));
}

void RecordingAudioManager::PlayAt(std::string_view group, const Vector3& point, float volume) {
    Start(AudioCall::PlayAt(std::string(group), point, volume));
}

void RecordingAudioManager::Start(AudioCall call) {
    calls.push_back(call);
    if (call.name.empty()) return;
    if (!bank.Find(call.name)) {
        // Once per name: a missing shot sound would otherwise fill the log.
        if (reportedUnknownGroups.insert(call.name).second) {
            Log::Error("Audio: no sound group named \"" + call.name + "\"; nothing plays");
        }
        return;
    }
    // Only groups found in the bank get here; StopBus relies on that when it dereferences Find's
    // result.
    playing.push_back(std::move(call));
}

void RecordingAudioManager::StopBus(std::string_view bus) {
    calls.push_back(AudioCall::StopBus(std::string(bus)));
    std::erase_if(playing, [&](const AudioCall& sound) { return bank.Find(sound.name)->bus == bus; });
}

void RecordingAudioManager::SetMasterVolume(float volume) {
    // Checked before anything is recorded, since clamp would let a NaN through.
    if (std::isnan(volume))
        throw std::invalid_argument("RecordingAudioManager::SetMasterVolume: the volume is not a number");
    // The history keeps the volume as asked: 1.5 is recorded as 1.5, while MasterVolume() gives 1.
    calls.push_back(AudioCall::SetMasterVolume(volume));
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

std::vector<std::string> RecordingAudioManager::PlayingGroups() const {
    std::vector<std::string> names;
    names.reserve(playing.size());
    for (const AudioCall& sound : playing) names.push_back(sound.name);
    return names;
}

}  // namespace engine
