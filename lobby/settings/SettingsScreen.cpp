/*
 * Ties three toggles to flags in the player record and applies the sound flag as the master
 * volume. Start first checks the injected data and the authored references, then attaches the
 * listeners, and finally loads the toggles from the record. Sound and vibration changes are saved
 * at once, while a music change only updates the record in memory.
 */
#include "lobby/settings/SettingsScreen.h"

#include <stdexcept>
#include <string>

#include "engine/audio/IAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/IPlayerDataController.h"

namespace Game::UI {

void SettingsScreen::DescribeFields(engine::FieldTable<SettingsScreen>& t) {
    t.Inherit<UIScreen>()
        .Field("closeBtn", &SettingsScreen::closeBtn)
        .Field("volumeToggle", &SettingsScreen::volumeToggle)
        .Field("musicToggle", &SettingsScreen::musicToggle)
        .Field("vibrationToggle", &SettingsScreen::vibrationToggle);
}

void SettingsScreen::Construct(Scripts::Infrastructure::IPlayerDataController& dataController,
                               engine::IAudioManager& audioManager) {
    _dataController = &dataController;
    _audioManager = &audioManager;
}

void SettingsScreen::Start() {
    if (_dataController == nullptr) {
        throw std::logic_error("SettingsScreen on '" + GetGameObject().Path() + "' was not injected");
    }
    // Names are gathered before throwing, so one error lists them all, as in "lacks closeBtn
    // musicToggle". Past this check the four references are used without further tests.
    std::string missing;
    if (!closeBtn) missing += " closeBtn";
    if (!volumeToggle) missing += " volumeToggle";
    if (!musicToggle) missing += " musicToggle";
    if (!vibrationToggle) missing += " vibrationToggle";
    if (!missing.empty()) {
        throw std::runtime_error("SettingsScreen on '" + GetGameObject().Path() + "' lacks" + missing);
    }

    closeBtn->OnClick().AddListener(*this, [this] { Close(); });
    // Attached before the switches are loaded: a switch authored unlike its stored flag fires once now.
    volumeToggle->OnValueChanged().AddListener(*this, [this](bool value) {
        // The flag is stored first because ApplyMasterVolume reads it back from the record.
        _dataController->Data().isSoundOn = value;
        ApplyMasterVolume();
        _dataController->Save();
    });
    // The flag reaches storage with the record's next save.
    musicToggle->OnValueChanged().AddListener(
        *this, [this](bool value) { _dataController->Data().isMusicOn = value; });
    vibrationToggle->OnValueChanged().AddListener(*this, [this](bool value) {
        _dataController->Data().isVibrationOn = value;
        _dataController->Save();
    });

    const Scripts::Infrastructure::PlayerData& data = _dataController->Data();
    // A listener fired by these calls writes back the value just read, so loading leaves the flags
    // as they were.
    volumeToggle->SetIsOn(data.isSoundOn);
    musicToggle->SetIsOn(data.isMusicOn);
    vibrationToggle->SetIsOn(data.isVibrationOn);
    // Still needed after the toggles are loaded: one that already matches its flag fires nothing,
    // and the volume would not be applied.
    ApplyMasterVolume();
}

void SettingsScreen::ApplyMasterVolume() {
    _audioManager->SetMasterVolume(_dataController->Data().isSoundOn ? 1.0f : 0.0f);
}

}  // namespace Game::UI
