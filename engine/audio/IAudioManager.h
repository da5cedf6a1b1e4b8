#pragma once

// The engine's audio: the content's named sound groups played without position (2-D) or at a world
// point, every sound of a bus stopped by the bus's name, and a master volume over everything.

#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // Plays the group without position. An empty name plays nothing; an unknown one logs an error
    // (once per name) and plays nothing.
    virtual void Play(std::string_view group, float volume) = 0;
    // Plays the group at a world position, with the same rules for names.
    virtual void PlayAt(std::string_view group, const Vector3& point, float volume) = 0;
    // Stops every sound playing on the bus; a bus with nothing playing is left as it is.
    virtual void StopBus(std::string_view bus) = 0;
    // From 0 (silent) to 1.
    virtual float MasterVolume() const = 0;
    // Clamped to 0..1; a value that is not a number is an error.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
