/*
 * Fills the lobby shelf with one item per configured drone and carries out the purchase behind
 * each item's callback. Construct must supply the collaborators before Start runs, and Start seeds
 * an empty purchase record before it adds the items. A drone that is not a reward is bought
 * through the data controller at once, while a reward drone shows an ad whose watched callback
 * advances a saved count towards the unlock.
 */
#include "lobby/shelf/DroneShelfStage.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "services/ads/IAdsController.h"

namespace Game::Scripts::Lobby {

void DroneShelfStage::Construct(ContactItemsPanel& panel,
                                Infrastructure::IPlayerDataController& dataController,
                                const Configs::DronesConfig& dronesConfig,
                                Services::IAdsController& adsController) {
    _panel = &panel;
    _dataController = &dataController;
    _dronesConfig = &dronesConfig;
    _adsController = &adsController;
}

void DroneShelfStage::Start() {
    if (_panel == nullptr) {
        throw std::logic_error("DroneShelfStage on '" + GetGameObject().Path() + "' was not injected");
    }
    Infrastructure::PlayerData& record = _dataController->Data();
    // Seeding happens only while the list is empty, so a later lobby start leaves stored purchases
    // and ad counts alone.
    if (record.DronePurchaseStatuses.empty()) {
        for (const Configs::DroneData& drone : _dronesConfig->dronesData) {
            record.DronePurchaseStatuses.emplace_back(drone.ID, false, 0);
        }
        _dataController->Save();
    }
    const engine::Vector3 size{1.0f, 1.0f, 1.0f};
    const engine::Vector3 euler{1.0f, 1.0f, 1.0f};
    for (const Configs::DroneData& drone : _dronesConfig->dronesData) {
        const int id = drone.ID;
        _panel->AddDroneItem(
            id, [this, id] { BuyDrone(id); }, size, euler, engine::Vector3::zero, {}, {},
            _adsController->OnVideoAdsWatch().AsObservable());
    }
    _panel->FIllEmpty();
    _panel->UpdatePage(true);
}

void DroneShelfStage::BuyDrone(int id) {
    const Configs::DroneData* drone = _dronesConfig->GetDroneData(id);
    if (drone == nullptr) return;
    if (!drone->isReward) {
        _dataController->BuyDrone(id);
        return;
    }
    _adsController->ShowReward(drone->forAnalyticName,
                               [this, id] {
                                   Infrastructure::DroneItemData* entry =
                                       _dataController->Data().GetDroneItemData(id);
                                   if (entry == nullptr) return;
                                   // With DroneRewardAds at 2, the first watched ad takes a fresh
                                   // count from 0 to 1 and the drone stays locked; the second
                                   // makes it 2 and sets IsPurchased. Saving after each ad keeps a
                                   // half-finished unlock.
                                   entry->SeenCountAds += 1;
                                   if (entry->SeenCountAds >= DroneRewardAds) entry->IsPurchased = true;
                                   _dataController->Save();
                               },
                               {});
}

}  // namespace Game::Scripts::Lobby
