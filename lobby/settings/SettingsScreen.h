#pragma once

// The settings screen: sound, music and vibration switches over the saved record, and a close button.
// The sound switch also sets the master volume, which is so applied at start whatever screen is shown.

#include "engine/audio/IAudioManager.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/screens/UIScreen.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Game::UI {

class SettingsScreen final : public UIScreen {
public:
    static void DescribeFields(engine::FieldTable<SettingsScreen>& t);

    void Construct(Scripts::Infrastructure::IPlayerDataController& dataController,
                   engine::IAudioManager& audioManager);

    // Authored with the content.
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Toggle> volumeToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> vibrationToggle;

protected:
    void Start() override;

private:
    void ApplyMasterVolume();

    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    engine::IAudioManager* _audioManager = nullptr;
};

}  // namespace Game::UI
