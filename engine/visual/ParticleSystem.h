#pragma once

// A particle effect: while playing it emits for `duration` seconds (again and again when looping) at
// a rate plus a burst at each cycle's start; particles fly out from the object and die after their
// lifetime. When it has stopped emitting and its last particle has died it is finished, and its stop
// action may then disable or destroy its object, so an instanced effect cleans itself up.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/visual/VisualTypes.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

inline std::span<const EnumName<ParticleSystemStopAction>> DescribeEnum(ParticleSystemStopAction) {
    static constexpr EnumName<ParticleSystemStopAction> names[] = {
        {"None", ParticleSystemStopAction::None},
        {"Disable", ParticleSystemStopAction::Disable},
        {"Destroy", ParticleSystemStopAction::Destroy}};
    return names;
}

class ParticleSystem : public Component {
public:
    static void DescribeFields(FieldTable<ParticleSystem>& table);

    ParticleSystem();

    float Duration() const { return duration; }
    // Seconds, above 0.
    void SetDuration(float seconds);
    bool Loop() const { return loop; }
    void SetLoop(bool looping) { loop = looping; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool play) { playOnAwake = play; }
    bool UseUnscaledTime() const { return useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime = unscaled; }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color color) { startColor = color; }
    float StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float seconds);
    float StartSpeed() const { return startSpeed; }
    void SetStartSpeed(float unitsPerSecond) { startSpeed = unitsPerSecond; }
    float StartSize() const { return startSize; }
    void SetStartSize(float size) { startSize = size; }
    float RateOverTime() const { return rateOverTime; }
    void SetRateOverTime(float particlesPerSecond);
    int BurstCount() const { return burstCount; }
    void SetBurstCount(int particles);
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int particles);
    ParticleSystemStopAction StopAction() const { return stopAction; }
    void SetStopAction(ParticleSystemStopAction action) { stopAction = action; }

    // Starts (or resumes nothing: a playing system keeps going); withChildren reaches the subtree.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);

    // From Play until Stop, or until a non-looping system's last particle dies.
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    // Emitting or with particles left.
    bool IsAlive() const { return emitting || !particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return time; }
    const std::vector<Particle>& Particles() const { return particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Emit(int count);
    Vector3 NextDirection();
    void Finish();
    std::vector<ParticleSystem*> Targets(bool withChildren);

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    Color startColor;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float rateOverTime = 10.0f;
    int burstCount = 0;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    bool playing = false;
    bool emitting = false;
    // Set when emission ends; the stop action waits for the last particle.
    bool finishing = false;
    // A cycle's burst leaves with the first simulated frame, so settings made right after Play count.
    bool burstPending = false;
    float time = 0.0f;
    float emissionDebt = 0.0f;
    // Its own generator, so effects never shift the game's random draws.
    std::uint32_t directionState = 0x9E3779B9u;
    std::vector<Particle> particles;
};

}  // namespace engine
