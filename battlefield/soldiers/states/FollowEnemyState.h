#pragma once

// Walks to the nearest target of the followed side, chosen and aimed at once at entry, and measures the
// distance to it at each step; ready to switch when there is none or it is dead (or gone).

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveCommand.h"
#include "state-machines/Fsm/State.h"

namespace Game::Scripts::Units {
class IDamageble;
class UnitController;
class UnitDetector;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Units::States {

class FollowEnemyState final : public Brisko::Fsm::State {
public:
    // `distanceToSwitch` is not used.
    FollowEnemyState(UnitController& unitController, UnitDetector& detector, Team enemyTeam,
                     float distanceToSwitch);
    ~FollowEnemyState() override;

    engine::ReactiveCommand<>& OnFollowEndEvent() { return _onFollowEndEvent; }
    engine::CompositeDisposable& Disposable() { return _disposable; }
    bool IsReadyToSwitch() const { return _isReadyToSwitch; }
    // +infinity after entry until the first step measures it.
    float DistanceToTarget() const { return _distanceToTarget; }
    IDamageble* Target() const { return _target.Get(); }

protected:
    void OnEnable() override;
    bool OnUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<UnitController> _unitController;
    engine::Ref<UnitDetector> _detector;
    Team _enemyTeam;
    engine::ReactiveCommand<> _onFollowEndEvent;
    engine::CompositeDisposable _disposable;
    engine::DisposablePtr _deathSubscription;
    bool _isReadyToSwitch = false;
    float _distanceToTarget;
    engine::Ref<IDamageble> _target;
};

}  // namespace Game::Scripts::Units::States
