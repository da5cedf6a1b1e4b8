#pragma once

// The saved-data service: owns the one live player record, saves it whole, and changes money.

#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/Unit.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/PlayerData.h"

namespace Game::Scripts::Infrastructure {

class IPlayerDataController {
public:
    virtual ~IPlayerDataController() = default;

    // Raised by the special weapons after they spend a charge and save.
    virtual engine::ReactiveCommand<>& OnSpecialWeaponDataUpdate() = 0;
    // Raised by this service after every change of Money.
    virtual const engine::IObservable<engine::Unit>& OnMoneyChange() const = 0;
    // Asks the lobby's drone model to rebuild itself.
    virtual engine::ReactiveCommand<DroneUpgradeType>& OnDroneDataUpdate() = 0;
    // The live record; callers change its members and then Save. Never replaced after start-up.
    virtual PlayerData& Data() = 0;
    virtual const PlayerData& Data() const = 0;
    // Marks the in-battle tutorial as done, without saving.
    virtual void CompleteTutorial() = 0;
    // Adds value (of any sign) to Money, saturated to the 32-bit range, without saving; raises OnMoneyChange.
    virtual void IncrementMoney(int value) = 0;
    // Writes the whole record to the store.
    virtual void Save() = 0;
    // Pays the catalogue cost and marks the item owned, then saves; false (and no change) when the item
    // has no status entry or catalogue record, or Money is short. Owned or current items are not checked.
    virtual bool BuyMachineGun(int id) = 0;
    virtual bool BuyRocket(int id) = 0;
    virtual bool BuyDrone(int id) = 0;
};

}  // namespace Game::Scripts::Infrastructure
