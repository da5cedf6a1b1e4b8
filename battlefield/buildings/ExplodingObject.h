#pragma once

// A neutral prop (a gas tank) with 2 hit points that explodes when they run out: its effect and sound,
// its death announced once, its object destroyed, then a blast of BlastDamage on every non-neutral
// object within BlastRadius of its detector. Props are neutral, so a blast never sets off another prop.
// It never raises a damage event and is never a mission target.

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/IDamageble.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/sound/ISoundController.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Game::Scripts::Units {
class UnitDetector;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Building {

class ExplodingObject final : public engine::Component, public Units::IDamageble {
public:
    static constexpr float StartingHP = 2.0f;
    static constexpr float BlastRadius = 10.0f;
    static constexpr float BlastDamage = 25.0f;
    static constexpr const char* ExplosionSoundName = "Gas tank expose muchinegun";
    // The child made for the blast query when the content has no detector.
    static constexpr const char* DetectorName = "Detector";

    // Authored with the content.
    engine::ParticleEffectHandle explodingEffect;

    static void DescribeFields(engine::FieldTable<ExplodingObject>& t);

    void Construct(Infrastructure::ILevelUnitsContainer& container,
                   Infrastructure::ISoundController& soundController);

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

    // The blast's area query, from Awake on.
    Units::UnitDetector* Detector() const { return _detector.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Explode();
    void Blast();

    // Injected for the detector this prop may have to make itself.
    Infrastructure::ILevelUnitsContainer* _container = nullptr;
    Infrastructure::ISoundController* _soundController = nullptr;
    engine::Ref<Units::UnitDetector> _detector;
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
