/*
 * Runs a level's battle as a loop of events: the delayed call raises OnGameStart, which activates
 * the first wave, and each wave end leads to the screen whose continue click activates the next.
 * Construct must come before Initialize, which uses the event bus unchecked.
 */
#include "battlefield/waves/DroneSceneController.h"

#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battlefield/waves/WavesController.h"
#include "engine/core/CallbackOwner.h"
#include "engine/tween/Tween.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Infrastructure {

void DroneSceneController::Construct(LevelEvents& levelEvents, WavesController& wavesController,
                                     UI::BetweenWavesScreen& betweenWavesScreen) {
    _levelEvents = &levelEvents;
    _wavesController = wavesController;
    _betweenWavesScreen = betweenWavesScreen;
}

void DroneSceneController::Initialize() {
    // Everything here belongs to the scope, never to a component whose callback happens to run.
    const engine::CallbackOwnerScope noOwner(nullptr);
    // First() keeps a repeated OnGameStart from subscribing twice and skipping ahead a wave.
    _disposable.Add(_levelEvents->OnGameStart().First().Subscribe([this] { StartLevel(); }));
    _disposable.Add(_levelEvents->OnGameEnd().Subscribe([this](bool) { _battleEnded = true; }));
    // Unscaled time lets the start come even while the game's time scale is zero.
    _startCall = engine::Tween::DelayedCall(
        StartDelaySeconds, [this] { _levelEvents->OnGameStart().Execute(); }, engine::TimeKind::Unscaled);
}

void DroneSceneController::StartLevel() {
    const engine::CallbackOwnerScope noOwner(nullptr);
    if (!_wavesController) return;
    _disposable.Add(_wavesController->OnWaveEnd().Delay(WaveEndFollowUpSeconds).Subscribe([this] {
        OnWaveEndFollowUp();
    }));
    if (_betweenWavesScreen) {
        _disposable.Add(_betweenWavesScreen->OnContinueClick().Subscribe([this] { OnContinue(); }));
    }
    // Activated last, so the wave end and the continue click already have their listeners.
    _wavesController->ActivateNextStep();
}

void DroneSceneController::OnWaveEndFollowUp() {
    // Tested when the delay is over, because the battle may have ended during those 3 seconds.
    if (_battleEnded || !_wavesController) return;
    if (_wavesController->GameIsEnded()) {
        _levelEvents->OnGameEnd().Execute(true);
    } else if (_betweenWavesScreen) {
        _betweenWavesScreen->Open();
    }
}

void DroneSceneController::OnContinue() {
    if (_battleEnded || !_wavesController) return;
    _wavesController->ActivateNextStep();
}

void DroneSceneController::Dispose() {
    // The pending start is killed first, so no battle starts on a disposed scope.
    _startCall.Kill();
    if (_wavesController) _wavesController->Dispose();
    _disposable.Dispose();
}

}  // namespace Game::Scripts::Infrastructure
