/*
 * Opens and closes the lobby overlay as scenes load, and runs its arrows, warnings and rewarded
 * boosters. Start relies on what Construct stored and does the wiring: a lobby load opens the
 * screen and readies the boosters, while another scene closes it. A booster click goes through the
 * ads controller, and an earned reward raises the ammo count in the player record, which is then
 * saved and shown. Booster setup, the internet check and the ad callbacks all set whether a
 * booster can be pressed, so the latest of them decides.
 */
#include "lobby/screens/LobbyScreen.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/platform/IApplication.h"
#include "engine/reactive/Timers.h"
#include "engine/reactive/operators/Filtering.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "lobby/screens/BoosterBtn.h"
#include "services/ads/IAdsController.h"

namespace Game::UI {

namespace {

using Scripts::Drone::DroneWeaponType;
using Scripts::Infrastructure::SceneType;

// The levels won before the boosters are offered.
constexpr int boosterLevel = 1;
constexpr float warningFadeSeconds = 1.0f;

// Any type other than SpecialRocket falls to the airstrike name, so a further booster type needs
// its own branch here. OnBoosterClick uses the same string to show the ad and to recognise its
// start.
std::string PlacementOf(DroneWeaponType weaponType) {
    return std::string(weaponType == DroneWeaponType::SpecialRocket
                           ? LobbyScreen::AnalyticNameKamikazeReward
                           : LobbyScreen::AnalyticNameAirstrikeReward);
}

void SetInteractable(BoosterBtn& booster, bool state) {
    if (booster.btn) booster.btn->SetInteractable(state);
}

}  // namespace

void LobbyScreen::DescribeFields(engine::FieldTable<LobbyScreen>& t) {
    t.Inherit<UIScreen>()
        .Field("arrows", &LobbyScreen::arrows)
        .Field("airStrikeBoosterBtn", &LobbyScreen::airStrikeBoosterBtn)
        .Field("specialRocketBoosterBtn", &LobbyScreen::specialRocketBoosterBtn)
        .Field("failPurchaseText", &LobbyScreen::failPurchaseText);
}

// The services are kept as plain pointers and must outlive this screen; the camera goes into a
// Ref, which ShowWarning tests before use.
void LobbyScreen::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                            Scripts::Infrastructure::IPlayerDataController& dataController,
                            Scripts::Services::IAdsController& adsController, engine::Camera& camera,
                            engine::IApplication& application) {
    _levelEvents = &levelEvents;
    _dataController = &dataController;
    _adsController = &adsController;
    _camera = camera;
    _application = &application;
}

void LobbyScreen::Start() {
    // This one pointer stands for the whole set, as Construct assigns them together.
    if (_levelEvents == nullptr) {
        throw std::logic_error("LobbyScreen on '" + GetGameObject().Path() + "' was not injected");
    }
    // The one reachability check of the run; later lobby loads make the boosters usable again.
    engine::Timer(InternetCheckDelay).Subscribe(*this, [this](std::int64_t) {
        // The property starts as false, so an offline result would be no change; forcing the
        // notification makes it reach UpdateRewardButtonsActive all the same.
        _internetConnection.SetValueAndForceNotify(_application->IsInternetReachable());
    });
    _internetConnection.Subscribe(*this, [this](bool connected) { UpdateRewardButtonsActive(connected); });
    _levelEvents->OnSceneLoaded().Subscribe(*this, [this](SceneType road) {
        if (road != SceneType::Lobby) {
            Close();
            return;
        }
        Open();
        SetupBoosters();
    });
    // The list is read by position: slot 0 sends -1 and slot 1 sends +1. A short list or an empty
    // slot is left unwired.
    if (arrows.size() > 0 && arrows[0])
        arrows[0]->OnClick().AddListener(*this, [this] { _onArrowClick.Execute(-1); });
    if (arrows.size() > 1 && arrows[1])
        arrows[1]->OnClick().AddListener(*this, [this] { _onArrowClick.Execute(1); });
}

void LobbyScreen::SetupBoosters() {
    // Strictly greater: a saved Level of 1 keeps the boosters hidden, and 2 shows them.
    const bool offered = _dataController->Data().Level > boosterLevel;
    for (const engine::Ref<BoosterBtn>& booster : {airStrikeBoosterBtn, specialRocketBoosterBtn}) {
        if (booster) booster->GetGameObject().SetActive(offered);
    }
    // Both are readied even when hidden.
    if (airStrikeBoosterBtn) SetupBoosterBtn(*airStrikeBoosterBtn, DroneWeaponType::ArtilleryStrike);
    if (specialRocketBoosterBtn) SetupBoosterBtn(*specialRocketBoosterBtn, DroneWeaponType::SpecialRocket);
}

void LobbyScreen::UpdateArrows(bool leftState, bool rightState) {
    if (arrows.size() > 0 && arrows[0]) arrows[0]->GetGameObject().SetActive(leftState);
    if (arrows.size() > 1 && arrows[1]) arrows[1]->GetGameObject().SetActive(rightState);
}

void LobbyScreen::ShowWarning(const std::string& text, const engine::Transform& target) {
    if (!failPurchaseText) return;
    engine::Text& label = *failPurchaseText;
    engine::RectTransform& rect = label.GetRectTransform();
    if (_camera) {
        const engine::Vector3 screen = _camera->WorldToScreenPoint(target.Position());
        rect.SetPosition({screen.x, screen.y});
    }
    // The rise is in anchored units and is added to the place just set, so it has to come after
    // SetPosition, which would otherwise overwrite it.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{0.0f, WarningRise});
    label.SetText(text);
    // Alpha starts at 0 so that the fade-in begins from nothing even when the previous warning was
    // cut off halfway.
    label.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    s.Kill();
    // Fully opaque after the first second, then gone by the end of the second.
    s = engine::Tween::NewSequence();
    s.Append(engine::Tween::Fade(label, 1.0f, warningFadeSeconds))
        .Append(engine::Tween::Fade(label, 0.0f, warningFadeSeconds));
}

void LobbyScreen::SetupBoosterBtn(BoosterBtn& btn, DroneWeaponType weaponType) {
    const std::string placement = PlacementOf(weaponType);
    const auto* entry = _dataController->Data().GetSpecialWeaponItemData(weaponType);
    if (entry == nullptr) return;
    btn.SetReward(true);
    btn.FillNumber(entry->AmmoCount);
    SetInteractable(btn, true);
    if (!btn.btn) return;
    // Setup runs again on each lobby load, so the old handler is removed first; otherwise a click
    // after the third load would call OnBoosterClick three times. Listeners that other code put on
    // this button go as well.
    btn.btn->OnClick().RemoveAllListeners();
    // The handler holds a Ref and tests it at click time, as a plain reference could outlive the
    // booster.
    engine::Ref<BoosterBtn> booster = btn;
    btn.btn->OnClick().AddListener(*this, [this, booster, weaponType, placement] {
        if (booster) OnBoosterClick(*booster, weaponType, placement);
    });
}

void LobbyScreen::OnBoosterClick(BoosterBtn& btn, DroneWeaponType weaponType, const std::string& placement) {
    // Checked first: while another ad is on screen nothing is available, so no wait below can take
    // that ad's close for this booster's.
    if (!_adsController->IsRewardedAvailable()) return;
    engine::Ref<BoosterBtn> booster = btn;
    // Subscribed before ShowReward so that a start signalled during that call is still caught. The
    // placement test keeps another ad's start from switching off this button.
    _adsController->OnVideoAdsStarted().First().Subscribe(
        *this, [booster, placement](const Scripts::Services::AdsEventData& started) {
            if (booster && started.Placement == placement) SetInteractable(*booster, false);
        });
    _adsController->ShowReward(placement);
    _adsController->OnRewardHide().First().Subscribe(
        *this, [this, booster, weaponType, placement](bool earned) {
            if (!booster) return;
            // The button comes back before the result is looked at, so an ad closed early can be
            // tried again at once.
            SetInteractable(*booster, true);
            if (!earned) return;
            // Looked up again by weapon type: a pointer kept from the click would depend on the
            // record's entries staying in place for the whole ad.
            auto* entry = _dataController->Data().GetSpecialWeaponItemData(weaponType);
            if (entry == nullptr) return;
            engine::Log::Info("Booster reward: " + placement);
            // With 2 charges stored, an earned ad makes it 3; the record is saved first and the
            // label then shows the same 3.
            entry->AmmoCount += 1;
            _dataController->Save();
            booster->FillNumber(entry->AmmoCount);
        });
}

// Changes only whether the buttons can be pressed. Their visibility belongs to SetupBoosters, so a
// hidden booster is switched here too.
void LobbyScreen::UpdateRewardButtonsActive(bool internetIsConnected) {
    if (airStrikeBoosterBtn) SetInteractable(*airStrikeBoosterBtn, internetIsConnected);
    if (specialRocketBoosterBtn) SetInteractable(*specialRocketBoosterBtn, internetIsConnected);
}

}  // namespace Game::UI
