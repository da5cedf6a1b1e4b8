/*
 * Keeps a list of impulses stamped with their start times and works out on demand the shake they
 * add up to at one point. Each public call prunes first, so no per-frame tick is needed to drop
 * finished ones. Every caller must pass times from the same clock, because ages are plain
 * differences.
 */
#include "engine/camera/ImpulseManager.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void ImpulseManager::Add(const ImpulseDefinition& definition, Vector3 origin, float force, double now) {
    Prune(now);
    impulses.push_back({definition, origin, force, now});
}

std::size_t ImpulseManager::ActiveCount(double now) {
    Prune(now);
    return impulses.size();
}

void ImpulseManager::Prune(double now) {
    std::erase_if(impulses, [now](const Impulse& impulse) {
        return now - impulse.startTime >= static_cast<double>(impulse.definition.Duration());
    });
}

float ImpulseManager::Envelope(const ImpulseDefinition& definition, float age) {
    if (age < 0.0f) return 0.0f;
    if (age < definition.sustainTime) return 1.0f;
    // Past the sustain with no decay the shake stops at once, which also keeps zero out of the
    // division below.
    if (!(definition.decayTime > 0.0f)) return 0.0f;
    // With sustain 0.05 and decay 0.3, an age of 0.2 gives fade 0.5 and so half strength.
    const float fade = (age - definition.sustainTime) / definition.decayTime;
    return fade >= 1.0f ? 0.0f : 1.0f - Mathf::SmoothStep(0.0f, 1.0f, fade);
}

float ImpulseManager::Attenuation(const ImpulseDefinition& definition, float distance) {
    // An infinite radius returns here, so infinity never enters the subtraction below.
    if (distance <= definition.impactRadius) return 1.0f;
    if (!(definition.dissipationDistance > 0.0f)) return 0.0f;
    // Falls off linearly: radius 10, dissipation 100 and distance 35 give 1 - 25 / 100 = 0.75.
    return std::max(0.0f, 1.0f - (distance - definition.impactRadius) / definition.dissipationDistance);
}

ImpulseSignal ImpulseManager::SignalAt(Vector3 listener, double now, float gain) {
    Prune(now);
    ImpulseSignal signal;
    for (const Impulse& impulse : impulses) {
        const ImpulseDefinition& definition = impulse.definition;
        const float age = static_cast<float>(now - impulse.startTime);
        const float strength = gain * impulse.force * Envelope(definition, age) *
                               Attenuation(definition, Vector3::Distance(listener, impulse.origin));
        if (strength == 0.0f) continue;
        // Counted from the impulse's own start, so its wave begins at zero without a jump.
        const float phase = 2.0f * Mathf::PI * definition.frequency * age;
        const float wave = std::sin(phase);
        signal.position += definition.direction * (definition.amplitude * strength * wave);
        const float turn = definition.rotationAmplitudeDegrees * strength;
        signal.rotation =
            signal.rotation * Quaternion::Euler(turn * wave, 0.0f, turn * std::sin(phase * 0.7f));
    }
    return signal;
}

}  // namespace engine
