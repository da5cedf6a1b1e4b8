/*
 * Drives a cancellable countdown through one routine, whose handle and running flag are shared by
 * the start, the cancel and the routine's own end. Opening the screen starts the routine and
 * closes the HUD; when it runs out, Continue closes the screen and executes the command. Construct
 * must come before Start, which uses the level events unchecked.
 */
#include "battle-ui/screens/BetweenWavesScreen.h"

#include <string>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {

void BetweenWavesScreen::DescribeFields(engine::FieldTable<BetweenWavesScreen>& t) {
    t.Inherit<UIScreen>();
    t.Field("continueBtn", &BetweenWavesScreen::continueBtn).Field("number", &BetweenWavesScreen::number);
}

void BetweenWavesScreen::Construct(DroneGameplayScreen& droneGameplayScreen,
                                   Scripts::Infrastructure::LevelEvents& levelEvents) {
    _droneGameplayScreen = &droneGameplayScreen;
    _levelEvents = &levelEvents;
}

void BetweenWavesScreen::Start() {
    if (!continueBtn || !number) {
        engine::Log::Error("BetweenWavesScreen on '" + GetGameObject().Path() + "' lacks" +
                           (continueBtn ? "" : " continueBtn") + (number ? "" : " number") +
                           "; the countdown runs without them");
    }
    OnScreenOpenStart().Subscribe(*this, [this] {
        StartCountdown();
        _droneGameplayScreen->Close();
    });
    if (continueBtn) continueBtn->OnClick().AddListener(*this, [this] { Continue(); });
    // A battle ends once: a countdown still running would start a wave over the result screen.
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) { CancelCountdown(); });
}

void BetweenWavesScreen::UpdateBuyingRocketsPossibility(int currentAmmoNum, int limitAmmoNum) {
    _currentAmmoNum = currentAmmoNum;
    _limitAmmoNum = limitAmmoNum;
    // Strictly below the limit: 2 of 5 allows buying, 5 of 5 does not.
    _canBuyNewRockets = currentAmmoNum < limitAmmoNum;
}

void BetweenWavesScreen::StartCountdown() {
    // A second opening replaces the running countdown; two at once would execute the continue
    // command twice.
    if (_countdownRunning) engine::StopRoutine(*this, _countdown);
    // Raised before the start, so whatever Countdown writes to the flag is not overwritten here.
    // An empty handle leaves nothing to stop, so the flag goes down again.
    _countdownRunning = true;
    _countdown = engine::StartRoutine(*this, Countdown());
    if (_countdown.IsEmpty()) _countdownRunning = false;
}

void BetweenWavesScreen::CancelCountdown() {
    // Without this check a game end would also close the screen when no countdown is running.
    if (!_countdownRunning) return;
    engine::StopRoutine(*this, _countdown);
    _countdownRunning = false;
    if (number) number->SetText("");
    // Closes directly and not through Continue, so the command is not executed.
    Close();
}

void BetweenWavesScreen::ShowNumber(int value) {
    if (number) number->SetText(value > 0 ? std::to_string(value) : std::string());
}

engine::Routine BetweenWavesScreen::Countdown() {
    if (continueBtn) {
        continueBtn->GetGameObject().SetActive(false);
        continueBtn->SetInteractable(false);
    }
    for (int i = CountdownFrom; i >= 1; --i) {
        ShowNumber(i);
        co_await engine::WaitForSeconds{SecondsPerNumber};
    }
    ShowNumber(0);
    if (continueBtn) continueBtn->SetInteractable(true);
    // Lowered before Continue, so a command handler that reopens the screen does not try to stop
    // this routine while it is still executing.
    _countdownRunning = false;
    Continue();
}

void BetweenWavesScreen::Continue() {
    Close();
    _onContinueClick.Execute();
}

}  // namespace Game::UI
