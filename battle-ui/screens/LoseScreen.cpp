#include "battle-ui/screens/LoseScreen.h"

#include "engine/fields/FieldTable.h"
#include "engine/ui/Button.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"

namespace Game::UI {

void LoseScreen::DescribeFields(engine::FieldTable<LoseScreen>& t) {
    t.Inherit<UIScreen>().Field("nextLevelBtn", &LoseScreen::nextLevelBtn);
}

void LoseScreen::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                           Scripts::Infrastructure::ISceneController& sceneController,
                           Scripts::IInput& input) {
    _levelEvents = &levelEvents;
    _sceneController = &sceneController;
    _input = &input;
}

void LoseScreen::Start() {
    _levelEvents->OnGameEnd().Where([](bool isWin) { return !isWin; }).Subscribe(*this, [this](bool) {
        _leaving = false;
        Open();
    });
    if (engine::Button* button = nextLevelBtn.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBackToLobby(); });
    }
    // The drone must not turn under the player's finger while the screen is up; the lock is the
    // screen's own, so it goes with the screen if the scene unloads mid-fade.
    OnScreenOpenStart().Subscribe(*this, [this] { _input->LockInput(*this); });
    OnScreenCloseEnd().Subscribe(*this, [this] { _input->UnlockInput(*this); });
}

// The lobby is requested before the close, whose fade shuts input out at once, so a second press in
// the same closing asks for nothing.
void LoseScreen::OnBackToLobby() {
    if (_leaving) return;
    _leaving = true;
    _sceneController->MoveToLobby();
    Close();
}

}  // namespace Game::UI
