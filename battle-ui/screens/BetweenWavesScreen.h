#pragma once

// The screen between two waves: while it opens the HUD goes away and a countdown shows 3, 2 and 1 for
// a second each; then it closes itself and its continue command tells the battle flow and the HUD that
// the next wave may start. A battle that ends meanwhile cancels the countdown, so nothing continues
// over the result screen.

#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineTypes.h"
#include "foundation/screens/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class LevelEvents;
}  // namespace Game::Scripts::Infrastructure

namespace Game::UI {

class DroneGameplayScreen;

class BetweenWavesScreen final : public UIScreen {
public:
    // The countdown starts here and shows each number for one second of scaled time.
    static constexpr int CountdownFrom = 3;
    static constexpr double SecondsPerNumber = 1.0;

    static void DescribeFields(engine::FieldTable<BetweenWavesScreen>& t);

    void Construct(DroneGameplayScreen& droneGameplayScreen,
                   Scripts::Infrastructure::LevelEvents& levelEvents);

    // Authored with the content.
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Text> number;

    // The next wave may start.
    engine::ReactiveCommand<>& OnContinueClick() { return _onContinueClick; }
    // The rocket launcher's ammunition, as it last reported it.
    void UpdateBuyingRocketsPossibility(int currentAmmoNum, int limitAmmoNum);
    bool IsCountingDown() const { return _countdownRunning; }
    bool CanBuyNewRockets() const { return _canBuyNewRockets; }

protected:
    void Start() override;

private:
    engine::Routine Countdown();
    void StartCountdown();
    void CancelCountdown();
    void ShowNumber(int value);
    void Continue();

    DroneGameplayScreen* _droneGameplayScreen = nullptr;
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    engine::ReactiveCommand<> _onContinueClick;
    engine::RoutineHandle _countdown;
    bool _countdownRunning = false;
    int _currentAmmoNum = 0;
    int _limitAmmoNum = 0;
    bool _canBuyNewRockets = false;
};

}  // namespace Game::UI
