#pragma once

// Puts the drone catalogue on the shelf when the lobby starts, as the lobby flow's first stage does,
// so the shelf can be paged and its items dragged and bought before the flow drives the stages. The
// lobby flow takes its place.

#include "engine/core/Component.h"
#include "lobby/shelf/ContactItemsPanel.h"

namespace Game::Scripts::Lobby {

class DroneShelfStage final : public engine::Component {
public:
    // Rewarded ads that unlock a drone.
    static constexpr int DroneRewardAds = 2;

    void Construct(ContactItemsPanel& panel, Infrastructure::IPlayerDataController& dataController,
                   const Configs::DronesConfig& dronesConfig, Services::IAdsController& adsController);

protected:
    void Start() override;

private:
    void BuyDrone(int id);

    ContactItemsPanel* _panel = nullptr;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Services::IAdsController* _adsController = nullptr;
};

}  // namespace Game::Scripts::Lobby
