/*
 * Takes a building from its registration with the battle UI to its destruction. Construct must run
 * before Start, which hands the building to the arrow and health bar managers through the injected
 * pointers. Each accepted hit goes through GetDamage, which either lets the part separator react
 * or ends in Death. Death and OnDestroy both release the death bag, so what is tied to the
 * building's life ends whichever way it goes.
 */
#include "battlefield/buildings/BuildingController.h"

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battlefield/buildings/PartsSeparator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Scripts::Building {

namespace {

// Searches direct children only and returns the first match, or null if there is none.
engine::GameObject* ChildNamed(const engine::GameObject& parent, const char* name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i);
        if (child.Name() == name) return &child;
    }
    return nullptr;
}

}  // namespace

void BuildingController::DescribeFields(engine::FieldTable<BuildingController>& t) {
    t.Field("team", &BuildingController::team)
        .Field("health", &BuildingController::health)
        .Field("destroyedVersion", &BuildingController::destroyedVersion)
        .Field("partsSeparator", &BuildingController::partsSeparator)
        .Field("explosionSound", &BuildingController::explosionSound);
}

void BuildingController::Construct(UI::ArrowsManager& arrowsManager, UI::HPBarsController& barsController,
                                   Infrastructure::ISoundController& soundController) {
    _arrowsManager = &arrowsManager;
    _barsController = &barsController;
    _soundController = &soundController;
}

void BuildingController::Awake() {
    _collider = GetComponent<engine::Collider>();
    _cameraDetector = ChildNamed(GetGameObject(), CameraDetectorName);
    if (!_collider) {
        engine::Log::Warning("BuildingController on '" + GetGameObject().Path() +
                             "' has no collider: area queries measure to its position");
    }
}

void BuildingController::Start() {
    // Set before the managers receive the building, so that they read its real side from Team().
    _team = team;
    if (_team == Units::Team::Player || _team == Units::Team::Enemies)
        _arrowsManager->CreateArrowBuilding(*this);
    _barsController->AddBar(*this);
    if (_team == Units::Team::Player) {
        if (engine::GameObject* detector = _cameraDetector.Get()) engine::Destroy(*detector);
        // Cleared at once, so CameraDetector() gives null without depending on when the
        // destruction takes effect.
        _cameraDetector = nullptr;
    }
}

void BuildingController::GetDamage(engine::Vector3 sourcePosition, float damage, bool) {
    // Tests the flag and not IsDead(), which reads the health. Setting HP to 0 doesn't run Death
    // by itself; the next hit does.
    if (_isDead) return;
    health -= damage;
    // The remainder isn't clamped: a hit of 40 on 30 health sends -10 to the listeners.
    _onDamage.Execute(health);
    // Read again: a damage listener may have changed the health.
    if (health <= 0.0f) {
        Death();
    } else if (PartsSeparator* separator = partsSeparator.Get()) {
        separator->DisableParts(sourcePosition, health);
    }
}

void BuildingController::Death() {
    // Set before the event below, so a listener that deals damage in turn can't start a second
    // death.
    _isDead = true;
    if (engine::GameObject* destroyed = destroyedVersion.Get()) {
        destroyed->SetActive(true);
        // It outlives the building, where it stands now.
        destroyed->SetParent(nullptr, true);
    }
    _soundController->ExploreSound(GetTransform().Position(), explosionSound);
    _onDeath.Execute();
    // Released after the announcement, so subscriptions held in the bag still hear the death.
    _deathDisposable.Dispose();
    engine::Destroy(GetGameObject());
}

engine::Transform& BuildingController::CharacterTransform() {
    return GetTransform();
}

engine::Vector3 BuildingController::CharacterTransform(engine::Vector3 fromPos) {
    // Looked up again for a call that comes before Awake or for a collider added later.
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
