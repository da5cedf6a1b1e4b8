#pragma once

// A destructible structure of either side or neutral: hit points, a damage event on every accepted hit,
// and a death that it announces once before its object is destroyed. The registry finds it by its
// transform and answers area queries with the point of its own collider closest to the asker.

#include "battlefield/units/IDamageble.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Game::Scripts::Building {

class BuildingController final : public engine::Component, public Units::IDamageble {
public:
    // Authored with the content.
    Units::Team team = Units::Team::Neutral;
    float health = 100.0f;

    static void DescribeFields(engine::FieldTable<BuildingController>& t);

    engine::ReactiveCommand<>& OnDeath() override { return _onDeath; }
    engine::ReactiveCommand<float>& OnDamage() override { return _onDamage; }
    // Ignored once dead; otherwise the health drops, OnDamage carries what is left, and at 0 or below
    // the building dies.
    void GetDamage(engine::Vector3 sourcePosition, float damage, bool isRocket) override;
    engine::Transform& CharacterTransform() override;
    // The building's own collider's closest point; its position when it has no collider.
    engine::Vector3 CharacterTransform(engine::Vector3 fromPos) override;
    // Copied from `team` at start.
    Units::Team Team() const override { return _team; }
    engine::CompositeDisposable& DeathDisposable() override { return _deathDisposable; }
    float HP() const override { return health; }
    void HP(float value) override { health = value; }
    bool IsDead() const override { return health <= 0.0f; }
    bool IsMissionTarget() const override { return true; }
    bool IsIgnoreVehicleExplosion() const override { return _isIgnoreVehicleExplosion; }
    void IsIgnoreVehicleExplosion(bool value) override { _isIgnoreVehicleExplosion = value; }
    Units::DamagebleLiveState LiveState() const override { return {&_team, nullptr, &health}; }

    // Raised when the building's object is destroyed.
    engine::ReactiveCommand<>& OnObjectDestroy() { return _onObjectDestroy; }
    // Releases the death bag and ends the death and destruction events.
    void Dispose();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Death();

    engine::ReactiveCommand<float> _onDamage;
    engine::ReactiveCommand<> _onObjectDestroy;
    engine::ReactiveCommand<> _onDeath;
    engine::CompositeDisposable _deathDisposable;
    engine::Ref<engine::Collider> _collider;
    // The side reads as the enumeration's first value until the building has started.
    Units::Team _team = Units::Team::Player;
    bool _isIgnoreVehicleExplosion = false;
    bool _isDead = false;
};

}  // namespace Game::Scripts::Building
