/*
 * Checks how the lobby settles the purchase of a drone, gun or rocket: by ownership, by money or
 * by watched ads. A table of cases drives one parameterised test, which adds the item, walks the
 * flow to its stage, sets ownership and money, drops the item, then compares the choice, the
 * balance and the announced unlocks. Two more tests on the same fixture read the journal to pin
 * the order of saves and unlocks. The last fixture puts the real ads service over a local SDK in
 * place of the scripted ads, to show that a failed ad leaves no credit behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sdk/LocalAdMediationSdk.h"
#include "foundation/configs/PlayerConfig.h"
#include "services/ads/AdsController.h"
#include "tests/lobby/LobbyFlowFixture.h"
#include "tests/services/ads/AdsFixture.h"

namespace Game::Lobby::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The order follows the flow: the gun stage comes after a drone choice, the rocket stage after a
// drone and a gun choice.
enum class Kind { Drone, Gun, Rocket };

// The tested item is the second of its kind, open at level 0; the first is free.
struct PurchaseCase {
    const char* name;
    Kind kind;
    int cost;
    bool isReward;
    bool owned;
    int money;
    // Watched ads, each a complete purchase.
    int ads;
    bool chosen;
    int moneyAfter;
    std::vector<std::string> unlocks;
};

class Purchase : public LobbyFlowFixture, public ::testing::WithParamInterface<PurchaseCase> {
protected:
    // Reaches the stage of the kind by choosing the free item of each stage before it.
    void ReachStage(Kind kind) {
        // The flow is built here, so the tests add their items before calling this.
        BuildFlow();
        Frames(1);
        if (kind != Kind::Drone) {
            Drop(0);
            RunSeconds(1.3);
        }
        // A rocket case takes both branches: drop the free drone, wait 1.3 s, drop the free gun,
        // wait 1.3 s again.
        if (kind == Kind::Rocket) {
            Drop(0);
            RunSeconds(1.3);
        }
        // Drops anything recorded on the way, so that the later checks see the tested item alone.
        journal.clear();
        unlocks.clear();
    }

    int Current(Kind kind) const {
        switch (kind) {
            case Kind::Drone:
                return data.data.CurrentDroneID;
            case Kind::Gun:
                return data.data.CurrentMachineGunID;
            case Kind::Rocket:
                return data.data.CurrentRocketID;
        }
        // No enumerator gets here; -1 differs from the tested id 1, so it could not pass for a
        // choice.
        return -1;
    }

    Scripts::Infrastructure::ItemData& Entry(Kind kind) {
        switch (kind) {
            case Kind::Drone:
                return *data.data.GetDroneItemData(1);
            case Kind::Gun:
                return *data.data.GetMachineGunItemData(1);
            case Kind::Rocket:
                break;
        }
        // The rocket case breaks out of the switch to end here, because a function returning a
        // reference has no neutral value to fall back on. The entry with id 1 must exist before
        // the call.
        return *data.data.GetRocketItemData(1);
    }

    std::vector<std::string> Unlocks() const {
        std::vector<std::string> names;
        for (const auto& unlock : unlocks)
            names.push_back(unlock.GameItemName + " " + std::to_string(unlock.ItemLevel));
        return names;
    }

    // The journal's saves and unlocks, in order.
    std::vector<std::string> SavesAndUnlocks() const {
        std::vector<std::string> kept;
        for (const std::string& line : journal) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            if (line == "data: save" || line.rfind("unlock ", 0) == 0) kept.push_back(line);
        }
        return kept;
    }

    // One full round with the scripted ads: an ad is loaded before the drop that asks for it, then
    // it starts and closes as earned. It runs no frame, so callers can look at the state between
    // the close and the next frame.
    void WatchOneAd() {
        ads.Load();
        Drop(1);
        ads.Start();
        ads.Close(true);
    }
};

TEST_P(Purchase, chooses_pays_and_announces_as_the_item_and_the_money_allow) {
    const PurchaseCase& c = GetParam();
    switch (c.kind) {
        case Kind::Drone:
            AddFlowDrone(0, c.cost, c.isReward);
            break;
        case Kind::Gun:
            AddFlowGun(0, c.cost, c.isReward);
            break;
        case Kind::Rocket:
            AddFlowRocket(0, c.cost, c.isReward);
            break;
    }
    ReachStage(c.kind);
    // Ownership and money are set only after the stage is reached, so the free choices on the way
    // cannot alter them.
    Entry(c.kind).IsPurchased = c.owned;
    data.data.Money = c.money;
    std::vector<int> moneyAtChoice;
    // Records the balance at the instant of the choice, which the final balance alone could not
    // show. Subscribing after ReachStage keeps the free choices out of the list.
    panel->OnChoose().Subscribe(*panel, [&](int) { moneyAtChoice.push_back(data.data.Money); });

    if (c.isReward) {
        for (int i = 0; i < c.ads; ++i) {
            WatchOneAd();
            EXPECT_THAT(moneyAtChoice, IsEmpty()) << "chosen within the ad's own close";
            // The choice comes in this frame. A drone needing two ads is still unchosen after the
            // first pass, so the check above holds on the second pass too.
            Frames(1);
        }
    } else {
        Drop(1);
    }

    EXPECT_EQ(Current(c.kind) == 1, c.chosen);
    EXPECT_EQ(data.data.Money, c.moneyAfter);
    EXPECT_THAT(Unlocks(), ElementsAreArray(c.unlocks));
    // A paid item is chosen with the money already taken.
    if (c.chosen) {
        // One element means exactly one choice: with 500 and a cost of 300, the list must be
        // {200}, not {500}.
        EXPECT_THAT(moneyAtChoice, ElementsAre(c.moneyAfter));
    }
    // An announced unlock stands for a purchase, so an item ends up purchased if it was owned
    // before or if the case expects an unlock.
    EXPECT_EQ(Entry(c.kind).IsPurchased, c.owned || !c.unlocks.empty());
}

// The names become part of the test names, so each must be unique and free of spaces. The money
// rows test both sides of the price 300: 299 is refused and left untouched, while exactly 300 pays
// and leaves 0. Owned items are chosen at any balance and announce nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Purchase,
    ::testing::Values(
        PurchaseCase{"drone_owned_short_of_money", Kind::Drone, 300, false, true, 100, 0, true, 100, {}},
        PurchaseCase{
            "drone_paid_with_money", Kind::Drone, 300, false, false, 500, 0, true, 200, {"Drone_soft 1"}},
        PurchaseCase{"drone_paid_short_of_money", Kind::Drone, 300, false, false, 299, 0, false, 299, {}},
        PurchaseCase{"gun_owned_short_of_money", Kind::Gun, 300, false, true, 0, 0, true, 0, {}},
        PurchaseCase{
            "gun_paid_with_money", Kind::Gun, 300, false, false, 500, 0, true, 200, {"Machinegun_soft 1"}},
        PurchaseCase{"gun_paid_short_of_money", Kind::Gun, 300, false, false, 100, 0, false, 100, {}},
        PurchaseCase{
            "rocket_paid_with_money", Kind::Rocket, 300, false, false, 300, 0, true, 0, {"Rocket_soft 1"}},
        PurchaseCase{"rocket_paid_short_of_money", Kind::Rocket, 300, false, false, 10, 0, false, 10, {}},
        PurchaseCase{"drone_rewarded_one_ad_is_not_enough", Kind::Drone, 0, true, false, 0, 1, false, 0, {}},
        PurchaseCase{
            "drone_rewarded_after_two_ads", Kind::Drone, 0, true, false, 0, 2, true, 0, {"Drone_reward 1"}},
        PurchaseCase{
            "gun_rewarded_after_one_ad", Kind::Gun, 0, true, false, 0, 1, true, 0, {"Machinegun_reward 1"}},
        PurchaseCase{"rocket_rewarded_after_one_ad",
                     Kind::Rocket,
                     0,
                     true,
                     false,
                     0,
                     1,
                     true,
                     0,
                     {"Rocket_reward 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

using Rewards = Purchase;

// Runs on the same fixture under another suite name, without a table row, so GetParam must not be
// called here. The count goes 0, 1 with a save, still 1 after the canceled ad, and the second
// earned ad completes the purchase.
TEST_F(Rewards, a_drone_counts_each_watched_ad_and_saves_it_and_a_canceled_ad_counts_nothing) {
    AddFlowDrone(0, 0, true);
    ReachStage(Kind::Drone);
    ContactItem& item = ItemAt(0, 1);

    WatchOneAd();
    EXPECT_EQ(data.data.GetDroneItemData(1)->SeenCountAds, 1);
    EXPECT_THAT(SavesAndUnlocks(), ElementsAre("data: save"));
    Frames(1);
    // The label is read a frame after the close, while the count and the save are already there at
    // the close itself.
    EXPECT_EQ(item.canvas->numberOfRewards->GetText(), "1/2");

    journal.clear();
    ads.Load();
    Drop(1);
    ads.Start();
    ads.Close(false);
    Frames(1);
    EXPECT_EQ(data.data.GetDroneItemData(1)->SeenCountAds, 1);
    EXPECT_THAT(SavesAndUnlocks(), IsEmpty());
    EXPECT_EQ(data.data.CurrentDroneID, 0);

    journal.clear();
    WatchOneAd();
    // The completing ad gives one save, not two, and it follows the unlock.
    EXPECT_THAT(SavesAndUnlocks(), ElementsAre("unlock Drone_reward 1", "data: save"));
    EXPECT_EQ(data.data.CurrentDroneID, 0) << "chosen before the frame after the close";
    Frames(1);
    EXPECT_EQ(data.data.CurrentDroneID, 1);
}

TEST_F(Rewards, the_gun_announces_then_saves_and_the_rocket_saves_then_announces) {
    AddFlowGun(0, 0, true);
    AddFlowRocket(0, 0, true);
    ReachStage(Kind::Gun);
    WatchOneAd();
    EXPECT_THAT(SavesAndUnlocks(), ElementsAre("unlock Machinegun_reward 1", "data: save"));
    Frames(1);
    EXPECT_EQ(data.data.CurrentMachineGunID, 1);

    // Gives the flow time to move from the gun stage to the rocket stage, as ReachStage does after
    // a free choice.
    RunSeconds(1.3);
    journal.clear();
    WatchOneAd();
    EXPECT_THAT(SavesAndUnlocks(), ElementsAre("data: save", "unlock Rocket_reward 1"));
    Frames(1);
    EXPECT_EQ(data.data.CurrentRocketID, 1);
}

// The lobby over the real ads service and the local ad SDK.
class RealAds : public LobbyFlowFixture {
protected:
    // The service is constructed and initialised before the flow gets it, and a second then passes
    // so that a first ad can load. Tests build the flow afterwards.
    RealAds() {
        accounts = Scripts::Services::Testing::LoadSettings(Scripts::Services::Testing::AdSettingsText(
            Scripts::Services::Testing::validSdkKey, Scripts::Services::Testing::validAdUnit));
        service.Construct(sdk, accounts, application, playerConfig);
        service.Initialize();
        adsService = &service;
        RunSeconds(1.0);
    }

    // Declared before the service that uses them, so they are destroyed after it.
    engine::LocalAdMediationSdk sdk{Scripts::Services::Testing::testTimings};
    engine::SdkAccountSettings accounts;
    Configs::PlayerConfig playerConfig;
    Scripts::Services::AdsController service;
};

TEST_F(RealAds, an_ad_that_fails_to_display_credits_nothing_then_or_with_a_later_ad) {
    AddFlowDrone(0, 0, true);
    BuildFlow();
    Frames(1);
    ASSERT_TRUE(service.IsRewardedAvailable()) << ::testing::PrintToString(sdk.Calls());

    // The outcome has to be set before the drop that shows the ad.
    sdk.SetShowOutcome(engine::AdShowOutcome::DisplayFailed);
    Drop(1);
    RunSeconds(1.0);
    EXPECT_EQ(data.data.GetDroneItemData(1)->SeenCountAds, 0);

    // Another requester's ad, watched to the end once one is loaded again.
    sdk.SetShowOutcome(engine::AdShowOutcome::WatchedToEnd);
    RunSeconds(1.0);
    ASSERT_TRUE(service.IsRewardedAvailable());
    int boosterRewards = 0;
    // This ad belongs to another caller. If the drone's request had stayed pending after the
    // failure, its count would rise here along with boosterRewards.
    service.ShowReward("Rw_airstrike_lobby", [&] { ++boosterRewards; }, {});
    RunSeconds(2.0);
    EXPECT_EQ(boosterRewards, 1);
    EXPECT_EQ(data.data.GetDroneItemData(1)->SeenCountAds, 0);
    EXPECT_EQ(data.data.CurrentDroneID, 0);
    EXPECT_TRUE(unlocks.empty());

    // The drone's own next ad counts.
    RunSeconds(1.0);
    ASSERT_TRUE(service.IsRewardedAvailable());
    Drop(1);
    RunSeconds(2.0);
    EXPECT_EQ(data.data.GetDroneItemData(1)->SeenCountAds, 1);
    EXPECT_EQ(ItemAt(0, 1).canvas->numberOfRewards->GetText(), "1/2");
}

}  // namespace
}  // namespace Game::Lobby::Testing
