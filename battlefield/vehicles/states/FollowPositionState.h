#pragma once

// A vehicle's drive: walks its unit to the target position on entry and stops it on exit; its step
// does nothing, so the owner's transitions decide when the drive is over.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"
#include "state-machines/Fsm/State.h"

namespace Game::Scripts::Units {
class UnitController;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Units::States {

class FollowPositionState final : public Brisko::Fsm::State {
public:
    explicit FollowPositionState(UnitController& unitController);

    void UpdateTargetPos(engine::Vector3 pos) { _targetPos = pos; }
    engine::Vector3 TargetPos() const { return _targetPos; }
    // Never raised.
    engine::ReactiveCommand<>& OnFollowEndEvent() { return _onFollowEndEvent; }

protected:
    void OnEnable() override;
    bool OnUpdate() override;
    void OnDisable() override;

private:
    engine::ReactiveCommand<> _onFollowEndEvent;
    engine::Ref<UnitController> _unitController;
    engine::Vector3 _targetPos;
};

}  // namespace Game::Scripts::Units::States
