#pragma once

// A saved-data service that only holds the live record: enough for the scene flow, which reads Level
// and counts RealLevel; money and purchases are not its business.

#include "engine/reactive/ReactiveCommand.h"
#include "foundation/data/IPlayerDataController.h"

namespace Game::Scripts::Infrastructure::Testing {

class RecordOnlyPlayerData final : public IPlayerDataController {
public:
    engine::ReactiveCommand<>& OnSpecialWeaponDataUpdate() override { return specialWeaponDataUpdate; }
    const engine::IObservable<engine::Unit>& OnMoneyChange() const override { return moneyChange; }
    engine::ReactiveCommand<DroneUpgradeType>& OnDroneDataUpdate() override { return droneDataUpdate; }
    PlayerData& Data() override { return record; }
    const PlayerData& Data() const override { return record; }
    void CompleteTutorial() override {}
    void IncrementMoney(int) override {}
    void Save() override {}
    bool BuyMachineGun(int) override { return false; }
    bool BuyRocket(int) override { return false; }
    bool BuyDrone(int) override { return false; }

    PlayerData record;

private:
    engine::ReactiveCommand<> specialWeaponDataUpdate;
    engine::ReactiveCommand<> moneyChange;
    engine::ReactiveCommand<DroneUpgradeType> droneDataUpdate;
};

}  // namespace Game::Scripts::Infrastructure::Testing
