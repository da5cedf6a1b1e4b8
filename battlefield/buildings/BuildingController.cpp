#include "battlefield/buildings/BuildingController.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/physics/Collider.h"

namespace Game::Scripts::Building {

void BuildingController::DescribeFields(engine::FieldTable<BuildingController>& t) {
    t.Field("team", &BuildingController::team).Field("health", &BuildingController::health);
}

void BuildingController::Start() {
    _team = team;
    if (!GetComponent<engine::Collider>()) {
        engine::Log::Warning("BuildingController on '" + GetGameObject().Path() +
                             "' has no collider: area queries measure to its position");
    }
}

void BuildingController::GetDamage(engine::Vector3, float damage, bool) {
    if (_isDead) return;
    health -= damage;
    _onDamage.Execute(health);
    // Read again: a damage listener may have changed the health.
    if (health <= 0.0f) Death();
}

void BuildingController::Death() {
    _isDead = true;
    _onDeath.Execute();
    _deathDisposable.Dispose();
    engine::Destroy(GetGameObject());
}

engine::Transform& BuildingController::CharacterTransform() {
    return GetTransform();
}

engine::Vector3 BuildingController::CharacterTransform(engine::Vector3 fromPos) {
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (!_collider) return GetTransform().Position();
    return _collider->ClosestPoint(fromPos);
}

void BuildingController::Dispose() {
    _deathDisposable.Dispose();
    _onDeath.Dispose();
    _onObjectDestroy.Dispose();
}

void BuildingController::OnDestroy() {
    _onObjectDestroy.Execute();
    // A building that goes with its scene, never having died, still ends what was tied to its life.
    _deathDisposable.Dispose();
}

}  // namespace Game::Scripts::Building
