/*
 * Simulates a particle effect frame by frame. Play and Stop only set flags, and Stop may clear the
 * particles; Update then does the work: it ages and moves the live particles, removes the dead,
 * emits new ones and, once emission has ended and no particle is left, runs the stop action.
 * Playing, emitting and finishing are separate states: a non-looping system still plays while its
 * last particles fly, though it no longer emits.
 */
#include "engine/visual/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

void RequirePositive(float value, const char* what, const GameObject& object) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(value > 0.0f)) {
        throw std::invalid_argument(std::string("ParticleSystem on '") + object.Path() + "': " + what +
                                    " must be above 0, not " + std::to_string(value));
    }
}

void RequireNotNegative(float value, const char* what, const GameObject& object) {
    if (!(value >= 0.0f)) {
        throw std::invalid_argument(std::string("ParticleSystem on '") + object.Path() + "': " + what +
                                    " cannot be negative, not " + std::to_string(value));
    }
}

}  // namespace

ParticleSystem::ParticleSystem() : Component(Phase::Update) {}

void ParticleSystem::SetDuration(float seconds) {
    // The check comes before the assignment, so a rejected value leaves the old one in place.
    // Update also relies on it: with a duration of 0 its loop over finished cycles would never
    // end.
    RequirePositive(seconds, "the duration", GetGameObject());
    duration = seconds;
}

void ParticleSystem::SetStartLifetime(float seconds) {
    RequirePositive(seconds, "the start lifetime", GetGameObject());
    startLifetime = seconds;
}

void ParticleSystem::SetRateOverTime(float particlesPerSecond) {
    RequireNotNegative(particlesPerSecond, "the rate over time", GetGameObject());
    rateOverTime = particlesPerSecond;
}

void ParticleSystem::SetBurstCount(int particles) {
    RequireNotNegative(static_cast<float>(particles), "the burst count", GetGameObject());
    burstCount = particles;
}

void ParticleSystem::SetMaxParticles(int particles) {
    RequireNotNegative(static_cast<float>(particles), "the particle limit", GetGameObject());
    // Lowering the limit removes no live particles; it only holds back new ones until enough have
    // died.
    maxParticles = particles;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return GetGameObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Targets(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Targets(withChildren)) system->StopSelf(behavior);
}

void ParticleSystem::PlaySelf() {
    // Also ignores a non-looping system whose last particles are still flying. After Stop,
    // however, Play starts a new cycle at once, keeps the particles left over and cancels the
    // pending stop action.
    if (playing) return;
    playing = true;
    emitting = true;
    finishing = false;
    burstPending = true;
    time = 0.0f;
    emissionDebt = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles.clear();
    // Particles are cleared even on a stopped system, but one that was not playing does not start
    // finishing, so Stop alone cannot set off its stop action.
    if (!playing && !emitting) return;
    playing = false;
    emitting = false;
    finishing = true;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

// Clearing finishing as well drops a stop action that was still waiting.
void ParticleSystem::OnDisable() {
    playing = false;
    emitting = false;
    finishing = false;
    particles.clear();
}

void ParticleSystem::Update() {
    const engine::Time& clock = GetServices().GetTime();
    const float delta = useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    // Live particles move before new ones are emitted, so a new particle spends its first frame at
    // the origin with age 0.
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) {
        if (std::exchange(burstPending, false)) Emit(burstCount);
        time += delta;
        // Without looping, only the part of the frame before the end emits: with a duration of 5,
        // going from 4.9 to 5.2 counts 0.1 of the 0.3 seconds. The clamp below covers a duration
        // shortened to less than the time already played.
        const float emittingFor = loop ? delta : delta - std::max(0.0f, time - duration);
        emissionDebt += rateOverTime * std::max(0.0f, emittingFor);
        // Whole particles leave and the fraction carries over: at 10 per second and 0.016 seconds
        // a frame, the debt reaches 1.12 on the seventh frame, so one leaves and 0.12 stays.
        // Particles refused by the limit are not owed later.
        const int due = static_cast<int>(emissionDebt);
        emissionDebt -= static_cast<float>(due);
        Emit(due);
        // One long frame may end several cycles, each starting the next with a burst: with a
        // duration of 1, a time of 3.1 gives three bursts and leaves 0.1.
        while (loop && time >= duration) {
            time -= duration;
            Emit(burstCount);
        }
        if (!loop && time >= duration) {
            time = duration;
            emitting = false;
            finishing = true;
        }
    }
    // Kept last because the stop action may disable or destroy this system's object.
    if (finishing && particles.empty()) Finish();
}

void ParticleSystem::Finish() {
    finishing = false;
    playing = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(GetGameObject());
            break;
    }
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = GetTransform().Position();
    // The position is copied into each particle, so later moves of the object do not carry it
    // along. A count of 0 emits nothing.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        particles.push_back(
            {origin, NextDirection() * startSpeed, 0.0f, startLifetime, startSize, startColor});
    }
}

Vector3 ParticleSystem::NextDirection() {
    const auto next = [this] {
        // A xorshift step, which never turns a non-zero state into 0; a state of 0 would stay 0
        // for good, so the seed must not be 0.
        directionState ^= directionState << 13;
        directionState ^= directionState >> 17;
        directionState ^= directionState << 5;
        return static_cast<float>(directionState) / 4294967296.0f;
    };
    // An even height from -1 to 1 with an even angle spreads directions evenly over the sphere. A
    // height of 0.6 gives a ring radius of 0.8, so the vector has length 1.
    const float height = next() * 2.0f - 1.0f;
    const float angle = next() * 2.0f * Mathf::PI;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
    return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

void ParticleSystem::DescribeFields(FieldTable<ParticleSystem>& table) {
    table.Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
        .Property("loop", &ParticleSystem::Loop, &ParticleSystem::SetLoop)
        .Property("playOnAwake", &ParticleSystem::PlayOnAwake, &ParticleSystem::SetPlayOnAwake)
        .Property("useUnscaledTime", &ParticleSystem::UseUnscaledTime, &ParticleSystem::SetUseUnscaledTime)
        .Property("startColor", &ParticleSystem::StartColor, &ParticleSystem::SetStartColor)
        .Property("startLifetime", &ParticleSystem::StartLifetime, &ParticleSystem::SetStartLifetime)
        .Property("startSpeed", &ParticleSystem::StartSpeed, &ParticleSystem::SetStartSpeed)
        .Property("startSize", &ParticleSystem::StartSize, &ParticleSystem::SetStartSize)
        .Property("rateOverTime", &ParticleSystem::RateOverTime, &ParticleSystem::SetRateOverTime)
        .Property("burstCount", &ParticleSystem::BurstCount, &ParticleSystem::SetBurstCount)
        .Property("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles)
        .Property("stopAction", &ParticleSystem::StopAction, &ParticleSystem::SetStopAction);
}

}  // namespace engine
