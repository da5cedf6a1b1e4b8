/*
 * Counts down a prop's hit points and, when they run out, damages what its detector finds around
 * it. Awake finds or builds that detector, so Construct must have supplied the units container by
 * then. GetDamage leads to Explode, which marks the prop dead and announces it, and then to Blast,
 * which passes the damage on through the targets' own GetDamage.
 */
#include "battlefield/buildings/ExplodingObject.h"

#include <exception>
#include <vector>

#include "battlefield/units/UnitDetector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Scripts::Building {

void ExplodingObject::DescribeFields(engine::FieldTable<ExplodingObject>& t) {
    t.Field("explodingEffect", &ExplodingObject::explodingEffect);
}

void ExplodingObject::Construct(Infrastructure::ILevelUnitsContainer& container,
                                Infrastructure::ISoundController& soundController) {
    _container = &container;
    _soundController = &soundController;
}

void ExplodingObject::Awake() {
    _collider = GetComponent<engine::Collider>();
    if (!_collider) {
        engine::Log::Warning("ExplodingObject on '" + GetGameObject().Path() +
                             "' has no collider: area queries measure to its position");
    }
    _detector = GetGameObject().GetComponentInChildren<Units::UnitDetector>(true);
    if (!_detector) {
        // Built inactive, so the new detector has its registry before it wakes.
        engine::GameObject& child = GetGameObject().CreateChild(DetectorName);
        child.SetActive(false);
        auto& detector = child.AddComponent<Units::UnitDetector>();
        detector.Construct(*_container);
        detector.MarkInjected();
        child.SetActive(true);
        _detector = &detector;
    }
    // Applied to a detector from the content as well, so its authored radius doesn't count.
    _detector->UpdateRadius(BlastRadius);
}

void ExplodingObject::Start() {
    _team = Units::Team::Neutral;
}

void ExplodingObject::GetDamage(engine::Vector3, float damage, bool) {
    if (_isDead) return;
    _hp -= damage;
    // With 2 hit points, a first hit of 1 leaves 1 and stops here; a second leaves 0 and explodes
    // the prop.
    if (_hp > 0.0f) return;
    Explode();
    // Runs after Explode has requested the destruction of the object, so it relies on the detector
    // staying usable until this call returns.
    Blast();
}

void ExplodingObject::Explode() {
    const engine::Vector3 position = GetTransform().Position();
    if (explodingEffect.IsSet()) {
        engine::Instantiate(GetServices(), explodingEffect.Factory(), position, engine::Quaternion::identity);
    } else {
        engine::Log::Warning("ExplodingObject on '" + GetGameObject().Path() + "' has no exploding effect");
    }
    // Set before the death event and the blast, so damage that comes back from either is ignored
    // and the prop explodes once.
    _isDead = true;
    _soundController->ExploreSound(position, engine::SoundRef{ExplosionSoundName});
    _onDeath.Execute();
    engine::Destroy(GetGameObject());
}

void ExplodingObject::Blast() {
    try {
        // Held in a local list, so deaths caused by the blast don't change what the loop walks
        // over.
        const std::vector<Units::IDamageble*> targets = _detector->CurrentDamageTargets(Units::Team::Neutral);
        for (Units::IDamageble* target : targets) {
            // Each target takes the full 25, near or far; distance within the radius makes no
            // difference.
            target->GetDamage(target->CharacterTransform().Position(), BlastDamage, false);
        }
    } catch (const std::exception& error) {
        // The first failure ends the blast.
        engine::Log::Error(error.what());
    }
}

engine::Transform& ExplodingObject::CharacterTransform() {
    return GetTransform();
}

engine::Vector3 ExplodingObject::CharacterTransform(engine::Vector3 fromPos) {
    // Repeats the lookup of Awake, so a collider added later is used from then on.
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (!_collider) return GetTransform().Position();
    return _collider->ClosestPoint(fromPos);
}

void ExplodingObject::Dispose() {
    _onDeath.Dispose();
    _deathDisposable.Dispose();
}

void ExplodingObject::OnDestroy() {
    // What others tied to the prop's life ends with its object.
    _deathDisposable.Dispose();
}

}  // namespace Game::Scripts::Building
