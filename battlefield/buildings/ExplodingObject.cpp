#include "battlefield/buildings/ExplodingObject.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Game::Scripts::Building {

void ExplodingObject::Start() {
    _team = Units::Team::Neutral;
    if (!GetComponent<engine::Collider>()) {
        engine::Log::Warning("ExplodingObject on '" + GetGameObject().Path() +
                             "' has no collider: area queries measure to its position");
    }
}

void ExplodingObject::GetDamage(engine::Vector3, float damage, bool) {
    if (_isDead) return;
    _hp -= damage;
    if (_hp > 0.0f) return;
    Explode();
}

void ExplodingObject::Explode() {
    _isDead = true;
    _onDeath.Execute();
    engine::Destroy(GetGameObject());
}

engine::Transform& ExplodingObject::CharacterTransform() {
    return GetTransform();
}

engine::Vector3 ExplodingObject::CharacterTransform(engine::Vector3 fromPos) {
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
