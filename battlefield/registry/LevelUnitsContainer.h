#pragma once

// The units registry of one level: every damageable object of the environment scene, in registration
// order (scene units, exploding objects, buildings, then units added at run time), answering the target
// queries by a linear pass over the live objects each time. It counts the level's kills and hands the
// live counters to the win screen when the level is won.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/IDamageble.h"
#include "engine/core/CallbackOwner.h"
#include "engine/core/Disposable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Scripts::Building {
class BuildingController;
class ExplodingObject;
}  // namespace Game::Scripts::Building

namespace Game::UI {
class WinScreen;
}  // namespace Game::UI

namespace Game::Scripts::Infrastructure {

class ISceneController;
class LevelEvents;

class LevelUnitsContainer final : public ILevelUnitsContainer, public engine::di::IInitializable {
public:
    // Slot 0 soldiers and units added at run time, slot 1 vehicles and troop carriers of the scene,
    // slot 2 nothing.
    using DestroyedCounter = std::array<int, 3>;

    LevelUnitsContainer();
    ~LevelUnitsContainer() override;

    void Construct(std::vector<Building::BuildingController*> buildings,
                   std::vector<Building::ExplodingObject*> explodingObjects,
                   std::vector<Units::UnitController*> units, ISceneController& sceneController,
                   UI::WinScreen& winScreen, LevelEvents& levelEvents);

    // Registers the scene's objects; raises nothing.
    void Initialize() override;

    engine::ReactiveCommand<>& OnListChange() override { return _onListChange; }
    Units::IDamageble* NearestTarget(Units::Team team, engine::Vector3 pos) override;
    bool HasTarget(Units::Team team, engine::Vector3 pos) override;
    // The nearest lies within the radius exactly when any does, so the pass ends at the first one.
    bool HasTargetWithin(Units::Team team, engine::Vector3 pos, float radius) override;
    bool IsDefender(Units::Team team) const override;
    float NearestTargetDistance(Units::Team team, engine::Vector3 pos) override;
    void AddUnit(Units::UnitController& unitController) override;
    int NumberOfEnemies() override;
    int NumberOfAllies() override;
    std::vector<Units::IDamageble*> CurrentDamageTarget(Units::Team team, engine::Vector3 point,
                                                        float range) override;
    float DistanceToClosesetInXZPlane(const engine::Transform& from) override;

    // The live kill counters, shared with the win screen once the level is won.
    const DestroyedCounter& Counters() const { return *_destroyedCounter; }

private:
    class DestructionWatch;

    // A registered object: where its side, death and the object of its own transform (which never
    // changes) keep their live values, read in place on every pass, and a watch that tells the registry
    // when the object is destroyed without having died.
    struct Target {
        Units::DamagebleLiveState live;
        const engine::GameObject* object;
        Units::IDamageble* target;
        std::shared_ptr<DestructionWatch> watch;
        bool destroyed = false;

        // What NearestTarget and HasTarget take.
        bool IsTargetOf(Units::Team side) const {
            // The tests read without side effects, so the cheapest and most selective goes first.
            return TeamNow() == side && !IsDeadNow() && object->ActiveInHierarchy();
        }
        Units::Team TeamNow() const { return live.team ? *live.team : target->Team(); }
        bool IsDeadNow() const {
            if (live.deadFlag) return *live.deadFlag;
            return live.hitPoints ? *live.hitPoints <= 0.0f : target->IsDead();
        }
    };

    // The unit body is known only to these (LevelUnitsContainerUnits.cpp).
    void StoreUnits(const std::vector<Units::UnitController*>& units);
    void RegisterSceneUnits();
    void RegisterUnit(Units::UnitController& unit, bool addedAtRunTime);
    void OnUnitDeath(Units::UnitController& unit, bool addedAtRunTime);
    float NearestUnitDistance(Units::Team team, engine::Vector3 pos);

    void RegisterExplodingObject(Building::ExplodingObject& explodingObject);
    void RegisterBuilding(Building::BuildingController& building);
    void AppendTarget(Units::IDamageble& target);
    void OnTargetDestroyed(const Units::IDamageble& target);
    // Leaves _allTargets; the order of the others is kept.
    void RemoveTarget(const Units::IDamageble& target);
    void OnGameEnd(bool won);

    // The first raise of `source` runs `handler`. The subscription lives in the object's death bag and,
    // so that no handler outlives the registry, in the registry's own bag too. It belongs to no
    // component: registrations made inside a component's callback (the unit spawner's) are not its.
    template <class T, class Handler>
    void SubscribeFirstRaise(const engine::IObservable<T>& source, engine::CompositeDisposable& deathBag,
                             Handler handler) {
        const engine::CallbackOwnerScope noOwner(nullptr);
        const engine::DisposablePtr subscription = source.First().Subscribe(std::move(handler));
        deathBag.Add(subscription);
        _registrations.Add(subscription);
    }

    engine::ReactiveCommand<> _onListChange;
    std::vector<engine::Ref<Building::BuildingController>> _buildings;
    std::vector<engine::Ref<Building::ExplodingObject>> _explodingObjects;
    std::vector<engine::Ref<Units::UnitController>> _units;
    ISceneController* _sceneController = nullptr;
    engine::Ref<UI::WinScreen> _winScreen;
    LevelEvents* _levelEvents = nullptr;
    std::vector<Target> _allTargets;
    // Registered objects destroyed without dying: while there is one, NearestTarget answers none.
    int _destroyedTargets = 0;
    std::shared_ptr<DestroyedCounter> _destroyedCounter;
    engine::CompositeDisposable _disposable;
    engine::CompositeDisposable _registrations;
};

}  // namespace Game::Scripts::Infrastructure
