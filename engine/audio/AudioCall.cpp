/*
 * Writes a recorded call as it would look in code, with the kind deciding which fields are
 * printed; a StopBus call, for one, leaves out its volume.
 */
#include "engine/audio/AudioCall.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
    switch (call.kind) {
        case AudioCallKind::Play:
            return out << "Play(\"" << call.name << "\", " << call.volume << ")";
        case AudioCallKind::PlayAt:
            out << "PlayAt(\"" << call.name << "\", ";
            if (call.point)
                out << "(" << call.point->x << ", " << call.point->y << ", " << call.point->z << ")";
            return out << ", " << call.volume << ")";
        case AudioCallKind::StopBus:
            return out << "StopBus(\"" << call.name << "\")";
        case AudioCallKind::SetMasterVolume:
            return out << "SetMasterVolume(" << call.volume << ")";
    }
    // Reached only when kind holds a value outside the enumerators.
    return out << "AudioCall(?)";
}

}  // namespace engine
