/*
 * Plays the particle system attached to a unit for its shots and creates explosion and burning
 * effects from the configured templates. The FireEffect overloads use only the fireEffect
 * reference and work without Construct, whereas both ExplosionEffect overloads read the
 * configuration and throw when it was never given. A missing effect is logged instead, and the
 * caller carries on.
 */
#include "battlefield/units/UnitEffectController.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/configs/EffectsConfig.h"

namespace Game::Scripts::Units {

namespace {

// Below this length a direction has no facing (the length at which normalising gives zero).
constexpr float minimumDirectionLength = 1e-5f;

std::string NoEffectMessage(const engine::GameObject& object, Configs::EffectType type) {
    return "UnitEffectController on '" + object.Path() + "': the effects configuration has no " +
           std::string(engine::NameOfEnum(type)) + " effect";
}

}  // namespace

void UnitEffectController::DescribeFields(engine::FieldTable<UnitEffectController>& t) {
    t.Property("fireEffect", &UnitEffectController::FireEffectSystem,
               &UnitEffectController::SetFireEffectSystem);
}

void UnitEffectController::Construct(const Game::Configs::EffectsConfig& effectsConfig) {
    _effectsConfig = &effectsConfig;
}

const Game::Configs::EffectsConfig& UnitEffectController::EffectsConfig() const {
    if (_effectsConfig == nullptr) {
        throw std::logic_error("UnitEffectController on '" + GetGameObject().Path() +
                               "' has no effects configuration");
    }
    return *_effectsConfig;
}

void UnitEffectController::FireEffect(engine::Vector3 direction) {
    if (!fireEffect) {
        engine::Log::Warning("UnitEffectController on '" + GetGameObject().Path() + "' has no fire effect");
        return;
    }
    // Keeps LookRotation from being given a direction too short to have a heading. Callers need
    // not normalise: (0, 0, 5) turns the flash, (0, 0, 0.000001) leaves it as it was, and it plays
    // in both cases.
    if (direction.Magnitude() >= minimumDirectionLength) {
        fireEffect->GetTransform().SetRotation(engine::Quaternion::LookRotation(direction));
    }
    fireEffect->Play();
}

void UnitEffectController::FireEffect() {
    if (!fireEffect) {
        engine::Log::Warning("UnitEffectController on '" + GetGameObject().Path() + "' has no fire effect");
        return;
    }
    fireEffect->Play();
}

void UnitEffectController::ExplosionEffect() {
    const engine::Vector3 position = GetTransform().Position();
    for (const Configs::EffectType type :
         {Configs::EffectType::TransportExplosion, Configs::EffectType::TransportBurning}) {
        const engine::ParticleEffectHandle* effect = EffectsConfig().GetActualEffect(type);
        // An effect can be missing in two ways, as no entry or as an entry whose handle is not
        // set. Both move on to the next kind, so a missing explosion still lets the fire appear.
        if (effect == nullptr || !effect->IsSet()) {
            engine::Log::Error(NoEffectMessage(GetGameObject(), type));
            continue;
        }
        engine::Instantiate(GetServices(), effect->Factory(), position, engine::Quaternion::identity);
    }
}

void UnitEffectController::ExplosionEffect(engine::Transform& parent) {
    const Configs::EffectType type = Configs::EffectType::TransportBurning;
    const engine::ParticleEffectHandle* effect = EffectsConfig().GetActualEffect(type);
    if (effect == nullptr || !effect->IsSet()) {
        engine::Log::Error(NoEffectMessage(GetGameObject(), type));
        return;
    }
    // Given a parent instead of a position and rotation, the fire is attached to that transform
    // and moves along with it, unlike the effects of the other overload.
    engine::Instantiate(effect->Factory(), parent);
}

}  // namespace Game::Scripts::Units
