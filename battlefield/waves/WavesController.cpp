/*
 * Steps an index through the level's waves and passes each wave's end on to direct listeners and
 * then to the level's bus. Awake must have collected the waves before Start builds their cells. A
 * wave's end does not move the index; that takes another call to ActivateNextStep.
 */
#include "battlefield/waves/WavesController.h"

#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/waves/Wave.h"
#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Infrastructure {

void WavesController::DescribeFields(engine::FieldTable<WavesController>&) {}

void WavesController::Construct(LevelEvents& levelEvents, ILevelUnitsContainer& unitsContainer,
                                UI::WaveCellsController& cellsController) {
    _levelEvents = &levelEvents;
    _unitsContainer = &unitsContainer;
    _cellsController = cellsController;
}

void WavesController::Awake() {
    // Cleared first, so that a repeated call does not list the waves twice.
    waves.clear();
    for (Wave* wave : GetGameObject().GetComponentsInChildren<Wave>(true)) waves.emplace_back(wave);
}

void WavesController::Start() {
    _levelType = LevelTypeNow();
    if (_cellsController) _cellsController->CreateCells(waves);
}

std::string WavesController::LevelTypeNow() const {
    return _unitsContainer->IsDefender(Units::Team::Player) ? DefendLevel : AttackLevel;
}

void WavesController::ActivateNextStep() {
    // With three waves, the first three calls give 0, 1 and 2 and start a wave; a fourth gives 3
    // and starts none, yet still raises OnWaveStart.
    ++CurrentIndex;
    if (_cellsController) _cellsController->FillIndex(CurrentIndex);
    if (CurrentIndex <= static_cast<int>(waves.size()) - 1) StartWave();
    _levelEvents->OnWaveStart().Execute(WaveData{CurrentIndex, _levelType});
}

void WavesController::StartWave() {
    Wave* wave = waves.at(static_cast<std::size_t>(CurrentIndex)).Get();
    if (!wave) return;
    // Subscribed before activation, so an end raised while the wave starts is not missed.
    _disposable.Add(wave->OnWaveEnd().Subscribe(*this, [this] { OnCurrentWaveEnd(); }));
    wave->ActivateWave();
}

void WavesController::OnCurrentWaveEnd() {
    _onWaveEnd.Execute();
    // The level type is asked anew here, while OnWaveStart carries the one stored in Start.
    _levelEvents->OnWaveEnd().Execute(WaveData{CurrentIndex, LevelTypeNow()});
}

bool WavesController::GameIsEnded() const {
    // With three waves this turns true at index 2. The cast to int matters for an empty list: the
    // bound becomes -1 instead of wrapping round, so the answer is true at once.
    return CurrentIndex >= static_cast<int>(waves.size()) - 1;
}

void WavesController::Dispose() {
    _onWaveEnd.Dispose();
    _disposable.Dispose();
}

}  // namespace Game::Scripts::Infrastructure
