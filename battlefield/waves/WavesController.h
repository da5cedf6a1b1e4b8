#pragma once

// The level's waves in playing order (the Wave components on this object and below it, in hierarchy
// order): starts the next one on request and reports wave starts and ends on the level's bus.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"

namespace Game::UI {
class WaveCellsController;
}  // namespace Game::UI

namespace Game::Scripts::Infrastructure {

class ILevelUnitsContainer;
class LevelEvents;
class Wave;

class WavesController final : public engine::Component {
public:
    static constexpr const char* DefendLevel = "defend";
    static constexpr const char* AttackLevel = "attack";

    static void DescribeFields(engine::FieldTable<WavesController>& t);

    void Construct(LevelEvents& levelEvents, ILevelUnitsContainer& unitsContainer,
                   UI::WaveCellsController& cellsController);

    // The current wave; -1 before the first.
    int CurrentIndex = -1;

    // Moves to the next wave and starts it when there is one; OnWaveStart is raised in any case,
    // after the wave's objects are active.
    void ActivateNextStep();
    // Starts the wave at CurrentIndex.
    void StartWave();
    // The current wave is the last one, or the index is past it.
    bool GameIsEnded() const;
    // Raised when the current wave ends, before the bus hears of it.
    engine::ReactiveCommand<>& OnWaveEnd() { return _onWaveEnd; }
    void Dispose();

    const std::vector<engine::Ref<Wave>>& Waves() const { return waves; }
    const std::string& LevelType() const { return _levelType; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnCurrentWaveEnd();
    std::string LevelTypeNow() const;

    std::vector<engine::Ref<Wave>> waves;
    LevelEvents* _levelEvents = nullptr;
    ILevelUnitsContainer* _unitsContainer = nullptr;
    engine::Ref<UI::WaveCellsController> _cellsController;
    engine::ReactiveCommand<> _onWaveEnd;
    engine::CompositeDisposable _disposable;
    std::string _levelType;
};

}  // namespace Game::Scripts::Infrastructure
