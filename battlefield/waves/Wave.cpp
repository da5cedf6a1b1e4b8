#include "battlefield/waves/Wave.h"

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Infrastructure {

void Wave::DescribeFields(engine::FieldTable<Wave>& t) {
    t.Field("activationObjects", &Wave::activationObjects);
}

void Wave::Construct(ILevelUnitsContainer& unitsContainer, LevelEvents& levelEvents) {
    _unitsContainer = &unitsContainer;
    _levelEvents = &levelEvents;
}

void Wave::Awake() {
    // A battle ends once: whoever ended it, this wave raises nothing afterwards.
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) { _isGameEnded = true; });
}

void Wave::ActivateWave() {
    for (const engine::Ref<engine::GameObject>& object : activationObjects) {
        if (object) object->SetActive(true);
    }
    _unitsContainer->OnListChange().Subscribe(*this, [this] { CheckWinCondition(); });
}

void Wave::CheckWinCondition() {
    if (_isGameEnded) return;
    // The enemy test comes first: a change that empties both sides ends the wave, it does not lose.
    if (_unitsContainer->NumberOfEnemies() <= 0) {
        _onWaveEnd.Execute();
        _isGameEnded = true;
        return;
    }
    if (_unitsContainer->NumberOfAllies() > 0) return;
    _levelEvents->OnGameEnd().Execute(false);
    _isGameEnded = true;
}

void Wave::Dispose() {
    _disposable.Dispose();
    _onWaveEnd.Dispose();
}

}  // namespace Game::Scripts::Infrastructure
