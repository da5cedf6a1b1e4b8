#pragma once

// A neutral prop (a gas tank) with 2 hit points that explodes when they run out: it announces its
// death once and its object is destroyed. It never raises a damage event and is never a mission target.

#include "battlefield/units/IDamageble.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Game::Scripts::Building {

class ExplodingObject final : public engine::Component, public Units::IDamageble {
public:
    static constexpr float StartingHP = 2.0f;

    engine::ReactiveCommand<>& OnDeath() override { return _onDeath; }
    // Never raised.
    engine::ReactiveCommand<float>& OnDamage() override { return _onDamage; }
    // Ignored once exploded; a hit that leaves no hit points explodes it.
    void GetDamage(engine::Vector3 sourcePosition, float damage, bool isRocket) override;
    engine::Transform& CharacterTransform() override;
    // Its own collider's closest point; its position when it has no collider.
    engine::Vector3 CharacterTransform(engine::Vector3 fromPos) override;
    // Neutral from its start on.
    Units::Team Team() const override { return _team; }
    engine::CompositeDisposable& DeathDisposable() override { return _deathDisposable; }
    float HP() const override { return _hp; }
    void HP(float value) override { _hp = value; }
    bool IsDead() const override { return _isDead; }
    bool IsMissionTarget() const override { return false; }
    bool IsIgnoreVehicleExplosion() const override { return _isIgnoreVehicleExplosion; }
    void IsIgnoreVehicleExplosion(bool value) override { _isIgnoreVehicleExplosion = value; }
    Units::DamagebleLiveState LiveState() const override { return {&_team, &_isDead, nullptr}; }

    // Ends the death event and releases the death bag.
    void Dispose();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Explode();

    engine::ReactiveCommand<> _onDeath;
    engine::ReactiveCommand<float> _onDamage;
    engine::CompositeDisposable _deathDisposable;
    engine::Ref<engine::Collider> _collider;
    float _hp = StartingHP;
    // The side reads as the enumeration's first value until the prop has started.
    Units::Team _team = Units::Team::Player;
    bool _isDead = false;
    bool _isIgnoreVehicleExplosion = false;
};

}  // namespace Game::Scripts::Building
