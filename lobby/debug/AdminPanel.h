#pragma once

// The testers' hidden panel: three or more fingers on the screen open it when the player is an admin
// and the build enables it (DRONE_DEBUG_PANEL, off by default). It starts a battle on any level's
// scenes, adds money and sets the player's level.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/input/Input.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIScreen.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace Game::UI {

class AdminPanel final : public UIScreen {
public:
    // Whether the game library was built with DRONE_DEBUG_PANEL.
    static bool BuildEnablesPanel();
    // The viewer's key that stands for three fingers (listed on its help overlay).
    static constexpr std::string_view ThreeFingersKey = "F3";
    static constexpr const char* NegativeLevelMessage = "Level can't be negative";

    AdminPanel();

    static void DescribeFields(engine::FieldTable<AdminPanel>& t);

    void Construct(const Configs::PlayerConfig& playerConfig,
                   Scripts::Infrastructure::ISceneController& sceneController,
                   const Configs::SceneConfig& sceneConfig,
                   Scripts::Infrastructure::IPlayerDataController& dataController, engine::Input& input);

    // The build's switch; a test of the panel itself turns it on.
    bool buildEnabled = BuildEnablesPanel();

    // Authored with the content.
    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> goBtn;
    engine::Ref<engine::InputField> moneyInputMoney;
    engine::Ref<engine::Button> moneyBtn;
    engine::Ref<engine::InputField> levelInput;
    engine::Ref<engine::Button> levelBtn;
    engine::Ref<engine::Text> log;

    bool IsOpened() const { return _isOpened; }

    void Go();
    void AddMoney();
    void SetLevel();

    // A whole number of any sign within the range, blanks around it allowed; otherwise the reason.
    struct ParsedNumber {
        std::optional<std::int64_t> value;
        std::string error;
    };
    static ParsedNumber ParseWholeNumber(std::string_view text, std::int64_t least, std::int64_t most);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowLog(const std::string& text);

    const Configs::PlayerConfig* _playerConfig = nullptr;
    Scripts::Infrastructure::ISceneController* _sceneController = nullptr;
    const Configs::SceneConfig* _sceneConfig = nullptr;
    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    engine::Input* _input = nullptr;
    bool _isOpened = false;
};

}  // namespace Game::UI
