#pragma once

// A destructible structure of either side or neutral: hit points, a damage event on every accepted hit,
// loose parts shed by the part separator while it stands, and a death that swaps in the destroyed
// version, plays the explosion, is announced once and destroys the object. At start it asks for its
// off-screen arrow (Player and Enemies only) and its health bar; a Player building loses its camera
// detector so the drone camera never locks on it.

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battlefield/units/IDamageble.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/sound/ISoundController.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Game::Scripts::Building {

class PartsSeparator;

class BuildingController final : public engine::Component, public Units::IDamageble {
public:
    // The child the drone camera's detector looks for.
    static constexpr const char* CameraDetectorName = "CameraDetector";

    // Authored with the content.
    Units::Team team = Units::Team::Neutral;
    float health = 100.0f;
    // The destroyed model, inactive until death; may be absent.
    engine::Ref<engine::GameObject> destroyedVersion;
    // May be absent: hits then only take health.
    engine::Ref<PartsSeparator> partsSeparator;
    engine::SoundRef explosionSound;

    static void DescribeFields(engine::FieldTable<BuildingController>& t);

    void Construct(UI::ArrowsManager& arrowsManager, UI::HPBarsController& barsController,
                   Infrastructure::ISoundController& soundController);

    engine::ReactiveCommand<>& OnDeath() override { return _onDeath; }
    engine::ReactiveCommand<float>& OnDamage() override { return _onDamage; }
    // Ignored once dead; otherwise the health drops and OnDamage carries what is left; at 0 or below
    // the building dies, else its part separator sheds parts towards sourcePosition.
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

    // The child named CameraDetector, null once removed or when the content has none.
    engine::GameObject* CameraDetector() const { return _cameraDetector.Get(); }
    // The building's own collider, null when the content has none.
    engine::Collider* OwnCollider() const { return _collider.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Death();

    UI::ArrowsManager* _arrowsManager = nullptr;
    UI::HPBarsController* _barsController = nullptr;
    Infrastructure::ISoundController* _soundController = nullptr;
    engine::ReactiveCommand<float> _onDamage;
    engine::ReactiveCommand<> _onObjectDestroy;
    engine::ReactiveCommand<> _onDeath;
    engine::CompositeDisposable _deathDisposable;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _cameraDetector;
    // The side reads as the enumeration's first value until the building has started.
    Units::Team _team = Units::Team::Player;
    bool _isIgnoreVehicleExplosion = false;
    bool _isDead = false;
};

}  // namespace Game::Scripts::Building
