#pragma once

// The lobby's overlay, in the start scene: open while the lobby is loaded. It carries the shelf's page
// arrows, the warning label that the shelf and the cards use, and two booster buttons, each adding a
// special-weapon charge for every rewarded ad watched through it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/platform/IApplication.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tween/Sequence.h"
#include "foundation/configs/DroneWeaponType.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/screens/UIScreen.h"
#include "services/ads/IAdsController.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Game::UI {

class BoosterBtn;

class LobbyScreen final : public UIScreen {
public:
    static constexpr std::string_view AnalyticNameKamikazeReward = "Rw_kamikaze_lobby";
    static constexpr std::string_view AnalyticNameAirstrikeReward = "Rw_airstrike_lobby";
    // Seconds of game time from the screen's start to its one internet check.
    static constexpr double InternetCheckDelay = 2.0;
    // Canvas units the warning label sits above its target's screen point.
    static constexpr float WarningRise = 450.0f;

    static void DescribeFields(engine::FieldTable<LobbyScreen>& t);

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                   Scripts::Infrastructure::IPlayerDataController& dataController,
                   Scripts::Services::IAdsController& adsController, engine::Camera& camera,
                   engine::IApplication& application);

    // -1 for the left arrow, +1 for the right one.
    engine::ReactiveCommand<int>& OnArrowClick() { return _onArrowClick; }

    void UpdateArrows(bool leftState, bool rightState);
    // The label over the target's screen point, fading in, standing, and fading out over about 2 s; a new
    // warning replaces a running one.
    void ShowWarning(const std::string& text, const engine::Transform& target);
    // Readies one booster from its saved charges; a weapon without a saved entry is left as it is.
    void SetupBoosterBtn(BoosterBtn& btn, Scripts::Drone::DroneWeaponType weaponType);
    void UpdateRewardButtonsActive(bool internetIsConnected);

    // Authored with the content.
    std::vector<engine::Ref<engine::Button>> arrows;
    engine::Ref<BoosterBtn> airStrikeBoosterBtn;
    engine::Ref<BoosterBtn> specialRocketBoosterBtn;
    engine::Ref<engine::Text> failPurchaseText;

    bool InternetConnection() const { return _internetConnection.Value(); }

protected:
    void Start() override;

private:
    void OnBoosterClick(BoosterBtn& btn, Scripts::Drone::DroneWeaponType weaponType,
                        const std::string& placement);
    void SetupBoosters();

    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    Scripts::Services::IAdsController* _adsController = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::IApplication* _application = nullptr;
    engine::ReactiveCommand<int> _onArrowClick;
    engine::ReactiveProperty<bool> _internetConnection{false};
    engine::Sequence s;
};

}  // namespace Game::UI
