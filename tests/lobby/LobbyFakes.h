/*
 * Gives lobby tests in-memory ads, player data, vibration and sound that write short lines to a
 * journal passed in by reference. When they share one journal, its lines show the order of calls
 * across services; it must outlive them. The ads fake moves in steps: Load makes an ad ready,
 * ShowReward stores the request, Start puts the ad on screen and Close reports the outcome. The
 * player data fake works on a record the test can also reach directly, and tells money subscribers
 * after each change made through its methods.
 */
#pragma once

// Stand-ins for the application services the lobby talks to, each with a journal of what it was asked
// and what it raised, so a test reads the order of calls.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/sound/ISoundController.h"
#include "foundation/sound/IVibrationController.h"
#include "services/ads/IAdsController.h"

namespace Game::Lobby::Testing {

using Journal = std::vector<std::string>;

// Ads whose availability, starts and closes the test drives; requests go to the journal.
class FakeAds final : public Scripts::Services::IAdsController {
public:
    explicit FakeAds(Journal& journal) : journal(journal) {}

    const engine::IObservable<Scripts::Services::AdsEventData>& OnVideoAdsAvailable() const override {
        return available;
    }
    const engine::IObservable<Scripts::Services::AdsEventData>& OnVideoAdsStarted() const override {
        return started;
    }
    const engine::IObservable<Scripts::Services::AdsEventData>& OnVideoAdsWatch() const override {
        return watch;
    }
    const engine::IReadOnlyReactiveProperty<bool>& AdShowing() const override { return showing; }
    const engine::IObservable<Scripts::Services::AdsType>& OnAdsLoaded() const override { return loaded; }
    // Follows the ready flag alone and, unlike the availability query, leaves nothing in the
    // journal.
    Scripts::Services::AdsLoadingStage RewardLoadingStage() const override {
        return ready ? Scripts::Services::AdsLoadingStage::ReadyToShow
                     : Scripts::Services::AdsLoadingStage::Loading;
    }
    const engine::IObservable<bool>& OnRewardHide() const override { return hide; }
    bool IsRewardedAvailable() const override {
        // Possible in a const method because the journal is held by reference. Each query leaves a
        // line, so a test also sees how often the lobby asks.
        journal.push_back("ads: available? " + std::string(ready ? "yes" : "no"));
        return ready && !showing.Value();
    }
    // The empty callbacks are fine, as Close tests each one before calling it.
    void ShowReward(const std::string& placement) override { ShowReward(placement, {}, {}); }
    void ShowReward(const std::string& placement, std::function<void()> onWatched,
                    std::function<void()> onHide) override {
        // Written before the check, so a refused request shows in the journal too. A refusal drops
        // the new callbacks and leaves any stored request as it was. A second request accepted
        // before Start replaces the first.
        journal.push_back("ads: show " + placement);
        if (!ready || showing.Value()) return;
        shown = placement;
        pendingWatched = std::move(onWatched);
        pendingHide = std::move(onHide);
    }

    // The ad asked for goes on screen.
    void Start() {
        // Cleared before anyone is notified, so a subscriber that asks during the events already
        // finds no ad available. The next one needs Load or a direct set of the flag.
        ready = false;
        showing.SetValueAndForceNotify(true);
        started.OnNext({shown, "rewarded", true, std::nullopt, true});
    }
    // It closes, with or without the reward, as the service reports it.
    void Close(bool earned) {
        // Showing goes false first, so everything that follows runs with no ad on screen. After a
        // reward the order is showing, hide, onWatched, watch; without one, onHide takes the place
        // of onWatched.
        showing.SetValueAndForceNotify(false);
        hide.OnNext(earned);
        // Both callbacks are moved out before either runs, so one that requests another ad can
        // store new callbacks without touching the one being run.
        auto watched = std::move(pendingWatched);
        auto hidden = std::move(pendingHide);
        if (earned && watched) watched();
        if (!earned && hidden) hidden();
        watch.OnNext({shown, "rewarded", false, std::string(earned ? "watched" : "canceled"), true});
    }
    void Load() {
        // Set before the event, so a subscriber that checks availability on hearing it gets true,
        // provided no ad is showing.
        ready = true;
        loaded.OnNext(Scripts::Services::AdsType::Reward);
    }

    // Public so a test can make an ad available without raising the loaded event.
    bool ready = false;

private:
    Journal& journal;
    std::string shown;
    std::function<void()> pendingWatched;
    std::function<void()> pendingHide;
    engine::Subject<Scripts::Services::AdsEventData> available;
    engine::Subject<Scripts::Services::AdsEventData> started;
    engine::Subject<Scripts::Services::AdsEventData> watch;
    engine::ReactiveProperty<bool> showing{false};
    engine::Subject<Scripts::Services::AdsType> loaded;
    engine::Subject<bool> hide;
};

// The live record in memory; saves are journaled with the charges they carry.
class FakePlayerData final : public Scripts::Infrastructure::IPlayerDataController {
public:
    explicit FakePlayerData(Journal& journal) : journal(journal) {}

    engine::ReactiveCommand<>& OnSpecialWeaponDataUpdate() override { return specialWeaponUpdate; }
    const engine::IObservable<engine::Unit>& OnMoneyChange() const override { return moneyChange; }
    engine::ReactiveCommand<Scripts::Infrastructure::DroneUpgradeType>& OnDroneDataUpdate() override {
        return droneUpdate;
    }
    Scripts::Infrastructure::PlayerData& Data() override { return data; }
    const Scripts::Infrastructure::PlayerData& Data() const override { return data; }
    void CompleteTutorial() override {}
    void IncrementMoney(int value) override {
        // Changed before the notification, so a subscriber reads the new balance.
        data.Money += value;
        moneyChange.Execute();
    }
    void Save() override { journal.push_back("data: save"); }
    // As the service does: the entry, the catalogue record and the money must be there; then paid and saved.
    bool BuyMachineGun(int id) override {
        // A missing catalogue or an id it doesn't know becomes a cost of -1, which Purchase
        // refuses. The same goes for rockets and drones.
        const auto* item = catalogue ? catalogue->GetMachineGunData(id) : nullptr;
        return Purchase("machine gun", id, data.GetMachineGunItemData(id), item ? item->cost : -1);
    }
    bool BuyRocket(int id) override {
        const auto* item = catalogue ? catalogue->GetRocketData(id) : nullptr;
        return Purchase("rocket", id, data.GetRocketItemData(id), item ? item->cost : -1);
    }
    bool BuyDrone(int id) override {
        const auto* item = catalogue ? catalogue->GetDroneData(id) : nullptr;
        return Purchase("drone", id, data.GetDroneItemData(id), item ? item->cost : -1);
    }

    // Sets the balance outright and notifies, without journaling; writing to data.Money directly
    // would tell nobody.
    void SetMoney(int money) {
        data.Money = money;
        moneyChange.Execute();
    }

    Scripts::Infrastructure::PlayerData data;
    // Not owned. While it is null, every purchase is refused.
    const Configs::DronesConfig* catalogue = nullptr;

private:
    bool Purchase(const std::string& kind, int id, Scripts::Infrastructure::ItemData* entry, int cost) {
        // The balance may equal the cost, and a cost of 0 is accepted. With 100 in hand, a rocket
        // costing 30 leaves 70 and journals the buy and then the save; one costing 150 journals
        // only the buy, marked refused, and changes nothing.
        const bool bought = entry != nullptr && cost >= 0 && data.Money >= cost;
        journal.push_back("data: buy " + kind + " " + std::to_string(id) + (bought ? "" : " refused"));
        if (!bought) return false;
        // The item is marked and paid for before the notification, so subscribers see both changes
        // together. The save line comes after they have run.
        entry->IsPurchased = true;
        data.Money -= cost;
        moneyChange.Execute();
        Save();
        return true;
    }

    Journal& journal;
    engine::ReactiveCommand<> specialWeaponUpdate;
    engine::ReactiveCommand<> moneyChange;
    engine::ReactiveCommand<Scripts::Infrastructure::DroneUpgradeType> droneUpdate;
};

class RecordingVibration final : public Scripts::Infrastructure::IVibrationController {
public:
    explicit RecordingVibration(Journal& journal) : journal(journal) {}

    // The kind isn't journaled, so a test sees that a vibration was asked for but not which one.
    void Vibrate(engine::HapticKind) override { journal.push_back("vibrate"); }

private:
    Journal& journal;
};

// Journals only the three sounds for choosing a drone, machine gun or rocket. The other operations
// do nothing and leave no trace, so a test can't tell from the journal whether they were called.
class RecordingSound final : public Scripts::Infrastructure::ISoundController {
public:
    explicit RecordingSound(Journal& journal) : journal(journal) {}

    void PlayEnemyCarDeathSound() override {}
    void PlayAllyDeathSound() override {}
    void LobbyDroneChooseSound() override { journal.push_back("sound: drone"); }
    void LobbyMachineGunChooseSounds() override { journal.push_back("sound: machine gun"); }
    void LobbyRocketChooseSounds() override { journal.push_back("sound: rocket"); }
    void StartSpecialDroneMovementSound() override {}
    void StopSpecialDroneMovementSound() override {}
    void ExploreSound(const engine::Vector3&, const engine::SoundRef&) override {}
    void RocketDetection() override {}
    void RocketAiming() override {}
    void StopRocketStateSounds() override {}
    void MultyplayRocketSelectSound() override {}

private:
    Journal& journal;
};

}  // namespace Game::Lobby::Testing
