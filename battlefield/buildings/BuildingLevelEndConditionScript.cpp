/*
 * Turns the death of one building into a lost battle. Start subscribes to the level's start and
 * end events, which keep _battleEnded up to date, and to the building's death, which reads that
 * flag. Construct must have supplied the level events first.
 */
#include "battlefield/buildings/BuildingLevelEndConditionScript.h"

#include "battlefield/buildings/BuildingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Building {

void BuildingLevelEndConditionScript::DescribeFields(engine::FieldTable<BuildingLevelEndConditionScript>& t) {
    t.Field("buildingController", &BuildingLevelEndConditionScript::buildingController);
}

void BuildingLevelEndConditionScript::Construct(Infrastructure::LevelEvents& levelEvents) {
    _levelEvents = &levelEvents;
}

void BuildingLevelEndConditionScript::Start() {
    BuildingController* building = buildingController.Get();
    if (building == nullptr) {
        engine::Log::Error("BuildingLevelEndConditionScript on '" + GetGameObject().Path() +
                           "' has no building to protect");
        // Without a building nothing is subscribed, so this component never ends the level.
        return;
    }
    _levelEvents->OnGameStart().Subscribe(*this, [this] { _battleEnded = false; });
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) { _battleEnded = true; });
    building->OnDeath().First().Subscribe(*this, [this] {
        if (_battleEnded) return;
        // This also reaches the subscription above, which sets _battleEnded, so the flag needs no
        // separate write here.
        _levelEvents->OnGameEnd().Execute(false);
    });
    building->IsIgnoreVehicleExplosion(true);
}

}  // namespace Game::Scripts::Building
