#pragma once

// A unit's muzzle flash, and the explosion and fire of a vehicle's wreck made from the effect
// templates of the effects configuration.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Game::Configs {
struct EffectsConfig;
}  // namespace Game::Configs

namespace Game::Scripts::Units {

class UnitEffectController final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<UnitEffectController>& t);

    void Construct(const Game::Configs::EffectsConfig& effectsConfig);

    // Turns the flash to look along `direction` and plays it; a zero direction keeps its facing.
    void FireEffect(engine::Vector3 direction);
    // Plays the flash as it faces.
    void FireEffect();
    // A new explosion, then a new fire, at this object's position with no rotation; each is left to its
    // template's own lifetime. A kind the configuration lacks is logged and skipped.
    void ExplosionEffect();
    // A new fire as a child of `parent`.
    void ExplosionEffect(engine::Transform& parent);

    engine::ParticleSystem* FireEffectSystem() const { return fireEffect.Get(); }
    void SetFireEffectSystem(engine::ParticleSystem* system) { fireEffect = engine::Ref(system); }

private:
    const Game::Configs::EffectsConfig& EffectsConfig() const;

    engine::Ref<engine::ParticleSystem> fireEffect;
    // A record of the project scope, which outlives every scene.
    const Game::Configs::EffectsConfig* _effectsConfig = nullptr;
};

}  // namespace Game::Scripts::Units
