#pragma once

// One call made to an audio manager, as a recording keeps it for tests.

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"

namespace engine {

enum class AudioCallKind { Play, PlayAt, StopBus, SetMasterVolume };

struct AudioCall {
    AudioCallKind kind = AudioCallKind::Play;
    // The group played or the bus stopped; empty for the master volume.
    std::string name;
    // Where a 3-D play happened.
    std::optional<Vector3> point;
    // The play's volume, or the master volume asked for.
    float volume = 1.0f;

    static AudioCall Play(std::string group, float volume) {
        return {AudioCallKind::Play, std::move(group), {}, volume};
    }
    static AudioCall PlayAt(std::string group, Vector3 at, float volume) {
        return {AudioCallKind::PlayAt, std::move(group), at, volume};
    }
    static AudioCall StopBus(std::string bus) { return {AudioCallKind::StopBus, std::move(bus), {}, 1.0f}; }
    static AudioCall SetMasterVolume(float volume) {
        return {AudioCallKind::SetMasterVolume, {}, {}, volume};
    }

    friend bool operator==(const AudioCall&, const AudioCall&) = default;
};

// Readable test failures: Play("enemyCarDeath", 1), StopBus("RocketDetection"), ...
std::ostream& operator<<(std::ostream& out, const AudioCall& call);

}  // namespace engine
