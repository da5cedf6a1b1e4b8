#pragma once

// One wave of a level: the objects it switches on when it starts, and the watch over the registry's
// list that ends the wave (no enemy mission target left) or loses the level (targets left, no ally).
// It answers once: after its end, its loss, or any end of the battle it stays silent.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Scripts::Infrastructure {

class ILevelUnitsContainer;
class LevelEvents;

class Wave final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<Wave>& t);

    void Construct(ILevelUnitsContainer& unitsContainer, LevelEvents& levelEvents);

    // Authored with the content: the wave's units, vehicles and groups, inactive until it starts.
    std::vector<engine::Ref<engine::GameObject>> activationObjects;

    // Switches the objects on in order (a missing one is skipped), then watches the registry's list.
    // No check is made here: the first answer comes with the next change of the list.
    void ActivateWave();
    // Raised once, when the wave's enemy mission targets are gone.
    engine::ReactiveCommand<>& OnWaveEnd() { return _onWaveEnd; }
    // The wave has ended, lost the level, or seen the battle end.
    bool IsGameEnded() const { return _isGameEnded; }
    void Dispose();

protected:
    void Awake() override;

private:
    void CheckWinCondition();

    ILevelUnitsContainer* _unitsContainer = nullptr;
    LevelEvents* _levelEvents = nullptr;
    engine::ReactiveCommand<> _onWaveEnd;
    engine::CompositeDisposable _disposable;
    bool _isGameEnded = false;
};

}  // namespace Game::Scripts::Infrastructure
