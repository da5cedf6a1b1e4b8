// The registry's dealings with the unit body: registration, removal and the unit-only distance query.

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battlefield/registry/LevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"

namespace Game::Scripts::Infrastructure {

void LevelUnitsContainer::StoreUnits(const std::vector<Units::UnitController*>& units) {
    _units.assign(units.begin(), units.end());
}

void LevelUnitsContainer::RegisterSceneUnits() {
    for (const auto& entry : _units) {
        Units::UnitController* unit = entry.Get();
        if (!unit) continue;
        RegisterUnit(*unit, false);
        AppendTarget(*unit);
    }
}

void LevelUnitsContainer::AddUnit(Units::UnitController& unitController) {
    _units.emplace_back(&unitController);
    RegisterUnit(unitController, true);
    // Listeners that count now do not see the new unit yet.
    _onListChange.Execute();
    AppendTarget(unitController);
}

void LevelUnitsContainer::RegisterUnit(Units::UnitController& unit, bool addedAtRunTime) {
    SubscribeFirstRaise(unit.OnDeath(), unit.DeathDisposable(),
                        [this, &unit, addedAtRunTime] { OnUnitDeath(unit, addedAtRunTime); });
    SubscribeFirstRaise(unit.OnChangeMissionSide(), unit.DeathDisposable(),
                        [this] { _onListChange.Execute(); });
}

void LevelUnitsContainer::OnUnitDeath(Units::UnitController& unit, bool addedAtRunTime) {
    const auto found =
        std::find_if(_units.begin(), _units.end(), [&unit](const auto& each) { return each.Get() == &unit; });
    if (found != _units.end()) _units.erase(found);
    RemoveTarget(unit);
    _onListChange.Execute();
    // After the listeners: a win announced inside that raise still sees this kill in the shared array.
    const bool soldier = addedAtRunTime || unit.IsHumanoid();
    ++(*_destroyedCounter)[soldier ? 0 : 1];
}

float LevelUnitsContainer::NearestUnitDistance(Units::Team team, engine::Vector3 pos) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& entry : _units) {
        Units::UnitController* unit = entry.Get();
        if (!unit || unit->Team() != team || unit->IsDead()) continue;
        nearest = std::min(nearest, engine::Vector3::Distance(pos, unit->CharacterTransform(pos)));
    }
    return nearest;
}

}  // namespace Game::Scripts::Infrastructure
