#pragma once

// The impulses under way in one world. Sources add them; listeners read their summed signal at their
// position. An impulse is dropped once its time is over, so its signal ends exactly at zero.

#include <cstddef>
#include <vector>

#include "engine/camera/CameraTypes.h"

namespace engine {

class ImpulseManager {
public:
    // `now` is scaled game time in seconds.
    void Add(const ImpulseDefinition& definition, Vector3 origin, float force, double now);
    // `gain` scales what this listener feels.
    ImpulseSignal SignalAt(Vector3 listener, double now, float gain = 1.0f);
    std::size_t ActiveCount(double now);

private:
    struct Impulse {
        ImpulseDefinition definition;
        Vector3 origin;
        float force;
        double startTime;
    };

    void Prune(double now);
    static float Envelope(const ImpulseDefinition& definition, float age);
    static float Attenuation(const ImpulseDefinition& definition, float distance);

    std::vector<Impulse> impulses;
};

}  // namespace engine
