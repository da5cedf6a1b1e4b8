#pragma once

// The screen that ends a lost level: it opens the moment the level is lost and its one button asks for
// the lobby, then closes. It pays nothing and changes no saved data. Touch input is locked, by this
// screen, from the start of its opening to the end of its closing fade.

#include "drone/input/IInput.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIScreen.h"

namespace engine {
class Button;
}  // namespace engine

namespace Game::UI {

class LoseScreen final : public UIScreen {
public:
    static void DescribeFields(engine::FieldTable<LoseScreen>& t);

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                   Scripts::Infrastructure::ISceneController& sceneController, Scripts::IInput& input);

    engine::Ref<engine::Button> nextLevelBtn;

protected:
    void Start() override;

private:
    void OnBackToLobby();

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    Scripts::Infrastructure::ISceneController* _sceneController = nullptr;
    Scripts::IInput* _input = nullptr;
    bool _leaving = false;
};

}  // namespace Game::UI
