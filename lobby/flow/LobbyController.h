#pragma once

// One visit to the lobby: three forced stages, drone, then machine gun, then rocket. Each fills the
// shelf with its kind, takes the first choice into the saved record and onto the drone model, and moves
// on 1.25 s of game time later; after the rocket the battle starts 2 s of real time later. It also owns
// the buy actions the shelf runs: money through the saved-data service, or rewarded ads (two for a
// drone, one for a gun or rocket), each announced as an unlock.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/math/Vector3.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIScreensController.h"
#include "lobby/flow/LobbyMeshSlider.h"
#include "lobby/model/PlayerDroneView.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "services/ads/IAdsController.h"

namespace Game::Scripts::Lobby {

class LobbyController final : public engine::di::IInitializable, public engine::di::IDisposableService {
public:
    // Seconds of game time from a choice to the next stage.
    static constexpr float OnPartSetDelay = 1.25f;
    // Seconds of real time from the rocket choice to the battle.
    static constexpr double BattleStartSeconds = 2.0;
    static constexpr int DroneRewardAds = 2;
    // Gauge indexes after sorting by id.
    static constexpr int RocketGauge = 0;
    static constexpr int MachineGunGauge = 1;
    static constexpr int DroneGauge = 2;

    void Construct(Infrastructure::ISceneController& sceneController,
                   Infrastructure::IPlayerDataController& dataController, ContactItemsPanel& itemsPanel,
                   const Configs::DronesConfig& dronesConfig, Units::PlayerDroneView& droneView,
                   std::vector<UI::LobbyMeshSlider*> meshSliders, Services::IAdsController& adsController,
                   Infrastructure::LevelEvents& levelEvents, UI::UIScreensController& screensController);

    void Initialize() override;
    void Dispose() override;

    void StartDroneChoose();
    void StartMachineGunChoose();
    void StartRocketChoose();

    // A gauge's blend weight for a share (0..100) of its bar: from its baseline x 100 up to 100.
    float MeshSliderValue(int index, float value) const;
    // Where the copies of a gun or rocket model stand; no layout for counts other than 1 to 4.
    static std::vector<engine::Vector3> MachineGunMatrix(float number);
    static std::vector<engine::Vector3> RocketMatrix(float number);

    void BuyDrone(int id);
    void Finish();
    void StartBattle();

    const std::vector<UI::LobbyMeshSlider*>& MeshSliders() const { return _meshSliders; }

private:
    void BuyMachineGun(int index, int id);
    void BuyRocket(int index, int id);
    void SetGauge(int index, float value);
    // Runs the handler on the stage's first choice; when next is set, starts it OnPartSetDelay later.
    void AwaitChoice(std::function<void(int)> handler, std::function<void()> next);

    Infrastructure::ISceneController* _sceneController = nullptr;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    ContactItemsPanel* _itemsPanel = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Units::PlayerDroneView* _droneView = nullptr;
    std::vector<UI::LobbyMeshSlider*> _meshSliders;
    Services::IAdsController* _adsController = nullptr;
    Infrastructure::LevelEvents* _levelEvents = nullptr;
    UI::UIScreensController* _screensController = nullptr;

    engine::CompositeDisposable _disposable;
    std::array<float, 3> _defaultMeshSlidersValue{0.30f, 0.40f, 0.25f};
};

}  // namespace Game::Scripts::Lobby
