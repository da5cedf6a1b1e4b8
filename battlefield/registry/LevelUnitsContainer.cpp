/*
 * Keeps one flat list of targets, `_allTargets`, which most queries scan from front to back.
 * Construct stores the scene's objects and has to run before Initialize, which registers them and
 * subscribes to the end of the game. A death removes the object's entry and then announces the
 * change. An object destroyed without dying keeps its entry, marked as destroyed: the
 * nearest-target queries then answer none, while the counts and the range query skip just that
 * entry.
 */
#include "battlefield/registry/LevelUnitsContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "battle-ui/screens/WinScreen.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"

namespace Game::Scripts::Infrastructure {

using Units::IDamageble;
using Units::Team;

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// Matches by address and removes the first hit; an object that is not in the list leaves it
// unchanged.
template <class T>
void EraseObject(std::vector<engine::Ref<T>>& list, const T& object) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&object](const engine::Ref<T>& each) { return each.Get() == &object; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Testing the nearest target is enough: when it is not inside the radius, no farther one is.
bool ILevelUnitsContainer::HasTargetWithin(Team team, engine::Vector3 pos, float radius) {
    IDamageble* nearest = NearestTarget(team, pos);
    return nearest != nullptr &&
           engine::Vector3::Distance(nearest->CharacterTransform().Position(), pos) < radius &&
           !nearest->IsDead();
}

// Disposed with the registered object's component at its destruction; detached when the object leaves
// the registry or the registry goes, so it never calls into either afterwards.
class LevelUnitsContainer::DestructionWatch final : public engine::IDisposable {
public:
    DestructionWatch(LevelUnitsContainer& registry, const IDamageble& target)
        : registry(&registry), target(&target) {}

    void Dispose() override {
        // Clearing the pointer before the call makes a second Dispose, even one raised from inside
        // the callback, do nothing.
        LevelUnitsContainer* notified = std::exchange(registry, nullptr);
        if (notified) notified->OnTargetDestroyed(*target);
    }
    bool IsDisposed() const override { return registry == nullptr; }
    void Detach() { registry = nullptr; }

private:
    LevelUnitsContainer* registry;
    // Passed on for its address alone; OnTargetDestroyed compares it and reads nothing through it.
    const IDamageble* target;
};

LevelUnitsContainer::LevelUnitsContainer() : _destroyedCounter(std::make_shared<DestroyedCounter>()) {}

LevelUnitsContainer::~LevelUnitsContainer() {
    // The components share ownership of their watches, so a watch can outlive this registry.
    for (Target& entry : _allTargets) entry.watch->Detach();
}

void LevelUnitsContainer::Construct(std::vector<Building::BuildingController*> buildings,
                                    std::vector<Building::ExplodingObject*> explodingObjects,
                                    std::vector<Units::UnitController*> units,
                                    ISceneController& sceneController, UI::WinScreen& winScreen,
                                    LevelEvents& levelEvents) {
    _buildings.assign(buildings.begin(), buildings.end());
    _explodingObjects.assign(explodingObjects.begin(), explodingObjects.end());
    StoreUnits(units);
    // The scene controller and level events are kept by address, not owned, so both must outlive
    // their use here.
    _sceneController = &sceneController;
    _winScreen = winScreen;
    _levelEvents = &levelEvents;
}

void LevelUnitsContainer::Initialize() {
    _allTargets.clear();
    RegisterSceneUnits();
    // Registration order settles ties in NearestTarget: an exploding object beats a building at
    // the same distance.
    for (const auto& explodingObject : _explodingObjects) {
        if (explodingObject) RegisterExplodingObject(*explodingObject);
    }
    for (const auto& building : _buildings) {
        if (building) RegisterBuilding(*building);
    }
    const engine::CallbackOwnerScope noOwner(nullptr);
    // First() limits this to one game end, so the counters are handed over at most once per
    // subscription.
    _disposable.Add(_levelEvents->OnGameEnd().First().Subscribe([this](bool won) { OnGameEnd(won); }));
}

void LevelUnitsContainer::RegisterExplodingObject(Building::ExplodingObject& explodingObject) {
    SubscribeFirstRaise(explodingObject.OnDeath(), explodingObject.DeathDisposable(),
                        [this, &explodingObject] {
                            // Both lists are updated before the event is raised, so a listener
                            // that queries the registry no longer finds the dead object.
                            EraseObject(_explodingObjects, explodingObject);
                            RemoveTarget(explodingObject);
                            _onListChange.Execute();
                        });
    AppendTarget(explodingObject);
}

void LevelUnitsContainer::RegisterBuilding(Building::BuildingController& building) {
    SubscribeFirstRaise(building.OnDeath(), building.DeathDisposable(), [this, &building] {
        // NearestTargetDistance reads `_buildings` and the other queries read `_allTargets`, so
        // the building has to leave both.
        EraseObject(_buildings, building);
        RemoveTarget(building);
        _onListChange.Execute();
    });
    AppendTarget(building);
}

void LevelUnitsContainer::AppendTarget(IDamageble& target) {
    // IDamageble is not itself an engine object, hence the cast across to the component, whose
    // disposables carry the watch. A target that fails it is refused before the list changes.
    auto* component = dynamic_cast<engine::Object*>(&target);
    if (!component) throw std::logic_error("LevelUnitsContainer: a registered target must be a component");
    auto watch = std::make_shared<DestructionWatch>(*this, target);
    component->OwnedDisposables().Add(watch);
    _allTargets.push_back(
        {target.LiveState(), &target.CharacterTransform().GetGameObject(), &target, std::move(watch)});
}

// `_destroyedTargets` equals the number of entries marked destroyed. The test of the mark keeps an
// entry from being counted twice.
void LevelUnitsContainer::OnTargetDestroyed(const IDamageble& target) {
    for (Target& entry : _allTargets) {
        if (entry.target != &target || entry.destroyed) continue;
        entry.destroyed = true;
        ++_destroyedTargets;
    }
}

void LevelUnitsContainer::RemoveTarget(const IDamageble& target) {
    const auto found = std::find_if(_allTargets.begin(), _allTargets.end(),
                                    [&target](const Target& each) { return each.target == &target; });
    if (found == _allTargets.end()) return;
    // The component still holds the watch after the entry is gone, so without this its later
    // destruction would call back for a target no longer listed.
    found->watch->Detach();
    // A marked entry takes its share of the count with it; otherwise the nearest-target queries
    // would go on answering none.
    if (found->destroyed) --_destroyedTargets;
    _allTargets.erase(found);
}

void LevelUnitsContainer::OnGameEnd(bool won) {
    if (!won) return;
    if (!_winScreen) {
        engine::Log::Error(
            "LevelUnitsContainer: the level was won but the win screen is gone; the kill "
            "counters were not handed over");
        return;
    }
    // The screen shares the live array: kills after the win still show, and it outlives this level.
    _winScreen->FillDestroyCells(_destroyedCounter);
}

IDamageble* LevelUnitsContainer::NearestTarget(Team team, engine::Vector3 pos) {
    // A registered object destroyed without dying cannot be measured; the answer is none.
    if (_destroyedTargets > 0) return nullptr;
    // One pass with a strict comparison keeps the first registered object at the smallest distance.
    const Target* nearest = nullptr;
    float nearestDistance = Infinity;
    for (const Target& entry : _allTargets) {
        if (!entry.IsTargetOf(team)) continue;
        const float distance = engine::Vector3::Distance(entry.object->GetTransform().Position(), pos);
        // The first candidate is taken whatever its distance, even an infinite one. With distances
        // 5, 3 and 3 the second entry wins and the third does not replace it.
        if (!nearest || distance < nearestDistance) {
            nearest = &entry;
            nearestDistance = distance;
        }
    }
    return nearest ? nearest->target : nullptr;
}

// The position plays no part: NearestTarget returns something as soon as one candidate exists, so
// any candidate settles the answer.
bool LevelUnitsContainer::HasTarget(Team team, engine::Vector3) {
    if (_destroyedTargets > 0) return false;
    return std::any_of(_allTargets.begin(), _allTargets.end(),
                       [team](const Target& entry) { return entry.IsTargetOf(team); });
}

bool LevelUnitsContainer::HasTargetWithin(Team team, engine::Vector3 pos, float radius) {
    if (_destroyedTargets > 0) return false;
    // Some target lies inside the radius exactly when the nearest one does, so the scan can stop
    // at the first match.
    return std::any_of(_allTargets.begin(), _allTargets.end(), [team, pos, radius](const Target& entry) {
        return entry.IsTargetOf(team) &&
               engine::Vector3::Distance(entry.object->GetTransform().Position(), pos) < radius;
    });
}

bool LevelUnitsContainer::IsDefender(Team team) const {
    // On a defending level this is true for Player and false for the other side; on an attacking
    // level both answers flip.
    return _sceneController->IsDefender() != (team != Team::Player);
}

float LevelUnitsContainer::NearestTargetDistance(Team team, engine::Vector3 pos) {
    const float nearestUnit = NearestUnitDistance(team, pos);
    // Stays infinite when `team` has no building, so the unit distance then decides alone. A unit
    // at 12 and a building at 8 give 8.
    float nearestBuilding = Infinity;
    for (const auto& entry : _buildings) {
        Building::BuildingController* building = entry.Get();
        if (!building || building->Team() != team) continue;
        nearestBuilding = std::min(nearestBuilding,
                                   engine::Vector3::Distance(pos, building->CharacterTransform().Position()));
    }
    return std::min(nearestUnit, nearestBuilding);
}

int LevelUnitsContainer::NumberOfEnemies() {
    int count = 0;
    for (const Target& entry : _allTargets) {
        // Tested first, so that nothing of a destroyed object is read by the conditions below.
        if (entry.destroyed) continue;
        if (entry.object->ActiveInHierarchy() && !entry.IsDeadNow() && entry.TeamNow() == Team::Enemies &&
            entry.target->IsMissionTarget()) {
            ++count;
        }
    }
    return count;
}

int LevelUnitsContainer::NumberOfAllies() {
    int count = 0;
    for (const Target& entry : _allTargets) {
        if (entry.destroyed) continue;
        if (!entry.object->ActiveInHierarchy() || entry.IsDeadNow() || entry.TeamNow() != Team::Player)
            continue;
        // A carrier of the player's side carries troops, it is not one.
        if (entry.object->GetComponent<Units::EnemySpawnerCarController>()) continue;
        ++count;
    }
    return count;
}

std::vector<IDamageble*> LevelUnitsContainer::CurrentDamageTarget(Team team, engine::Vector3 point,
                                                                  float range) {
    std::vector<IDamageble*> inRange;
    for (const Target& entry : _allTargets) {
        if (entry.destroyed) continue;
        if (entry.IsDeadNow() || entry.TeamNow() == team || !entry.object->ActiveInHierarchy()) continue;
        // Measured to the target's point closest to `point`, so a wide building with its centre 10
        // away and its wall 4 away is hit at range 5. The limit itself counts, unlike in
        // HasTargetWithin.
        if (engine::Vector3::Distance(entry.target->CharacterTransform(point), point) <= range) {
            inRange.push_back(entry.target);
        }
    }
    return inRange;
}

float LevelUnitsContainer::DistanceToClosesetInXZPlane(const engine::Transform& from) {
    const engine::Vector3 origin = from.Position();
    float nearest = Infinity;
    for (const Target& entry : _allTargets) {
        if (entry.destroyed) continue;
        if (entry.IsDeadNow() || entry.TeamNow() != Team::Enemies || !entry.object->ActiveInHierarchy())
            continue;
        const engine::Vector3 position = entry.object->GetTransform().Position();
        const float dx = position.x - origin.x;
        const float dz = position.z - origin.z;
        // Height is left out: an enemy 3 off in x, 4 off in z and 20 higher up is at distance 5.
        nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
    }
    return nearest;
}

}  // namespace Game::Scripts::Infrastructure
