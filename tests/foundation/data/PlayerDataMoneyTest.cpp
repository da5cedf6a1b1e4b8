/*
 * Covers the controller calls that change money, ownership and the tutorial flag, and which of
 * them write to the store. IncrementMoney and CompleteTutorial change only the record in memory,
 * while a successful purchase also saves. The purchase tests run the same checks for drones,
 * machine guns and rockets through a table of small functions, so a rule stated once holds for the
 * three kinds. Money changes are counted through a subscription to OnMoneyChange, and saves
 * through the write counter of the fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "foundation/data/PlayerDataJson.h"
#include "tests/foundation/data/PlayerDataFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Testing::PlayerDataFixture;

// Gives each test a loaded controller and a running count of money announcements. Initialize has
// to come first because Data() throws before the load.
class PlayerDataMoney : public ::testing::Test {
protected:
    PlayerDataMoney() {
        fixture.controller.Initialize();
        subscriptions.Add(fixture.controller.OnMoneyChange().Subscribe([this] { ++moneyChanges; }));
    }

    PlayerDataFixture fixture;
    int moneyChanges = 0;
    // Declared last so that it is destroyed first, while the counter and the controller its
    // callback is tied to still exist.
    engine::CompositeDisposable subscriptions;
};

TEST_F(PlayerDataMoney, increment_adds_any_sign_saturated_to_the_32_bit_range_and_does_not_save) {
    struct Case {
        int money;
        int value;
        int expected;
    };
    // The sum is exact where it fits and clamped where it does not: INT_MAX - 5 plus 10 would be 5
    // too high and stops at INT_MAX, while INT_MAX plus INT_MIN fits and gives -1. A negative
    // balance is allowed, as 20 plus -50 shows.
    const Case cases[] = {
        {20, -50, -30},
        {-30, 50, 20},
        {0, 0, 0},
        {INT_MAX - 5, 10, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 5, -10, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, INT_MIN, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << " + " << c.value);
        fixture.controller.Data().Money = c.money;
        // Taken after the direct write to Money, so only the announcement made by IncrementMoney
        // is counted. One is expected even when the amount does not change, as with 0 plus 0.
        const int changesBefore = moneyChanges;
        fixture.controller.IncrementMoney(c.value);

        EXPECT_EQ(fixture.controller.Data().Money, c.expected);
        EXPECT_EQ(moneyChanges, changesBefore + 1);
    }
    EXPECT_EQ(fixture.WritesSinceStart(), 0u);
}

// The flag reaches the store only with a later save, so a caller that needs it kept must not rely
// on this call alone.
TEST_F(PlayerDataMoney, complete_tutorial_marks_it_done_without_saving) {
    fixture.controller.CompleteTutorial();
    EXPECT_TRUE(fixture.controller.Data().isTutorialDone);
    EXPECT_EQ(fixture.WritesSinceStart(), 0u);
}

// One kind of shop item: how to add it to the catalogue and the record, buy it, and read its entry.
struct ItemKind {
    const char* name;
    std::function<void(PlayerDataFixture&, int id, int cost)> addToCatalogue;
    std::function<void(PlayerData&, int id)> addStatusEntry;
    // Goes through the interface, so the purchase is tested as other code would call it.
    std::function<bool(IPlayerDataController&, int id)> buy;
    std::function<const ItemData*(const PlayerData&, int id)> entry;
};

std::vector<ItemKind> ItemKinds() {
    return {
        {"drone",
         [](PlayerDataFixture& f, int id, int cost) {
             Configs::DroneData item;
             item.ID = id;
             item.cost = cost;
             f.dronesConfig.dronesData.push_back(item);
         },
         [](PlayerData& d, int id) {
             // The entry starts as not purchased, with a SeenCountAds of 1.
             d.DronePurchaseStatuses.push_back({id, false, 1});
         },
         [](IPlayerDataController& c, int id) { return c.BuyDrone(id); },
         [](const PlayerData& d, int id) -> const ItemData* { return d.GetDroneItemData(id); }},
        {"machine gun",
         [](PlayerDataFixture& f, int id, int cost) {
             Configs::MachineGunData item;
             item.ID = id;
             item.cost = cost;
             f.dronesConfig.machineGunsData.push_back(item);
         },
         [](PlayerData& d, int id) {
             d.MachineGunPurchaseStatuses.push_back({id, false});
         },
         [](IPlayerDataController& c, int id) { return c.BuyMachineGun(id); },
         [](const PlayerData& d, int id) -> const ItemData* { return d.GetMachineGunItemData(id); }},
        {"rocket",
         [](PlayerDataFixture& f, int id, int cost) {
             Configs::RocketData item;
             item.ID = id;
             item.cost = cost;
             f.dronesConfig.rocketsData.push_back(item);
         },
         [](PlayerData& d, int id) {
             d.RocketPurchaseStatuses.push_back({id, false});
         },
         [](IPlayerDataController& c, int id) { return c.BuyRocket(id); },
         [](const PlayerData& d, int id) -> const ItemData* { return d.GetRocketItemData(id); }},
    };
}

// A purchase is all or nothing: either the money, the ownership, one announcement and one save all
// happen, or none of them does.
TEST(PlayerDataBuy, a_purchase_pays_the_cost_marks_the_item_owned_announces_and_saves) {
    struct Case {
        const char* name;
        int money;
        bool bought;
        int moneyAfter;
    };
    // The cost is 250 in each case. Having exactly the cost is enough and leaves 0, and 249 is
    // refused with the money untouched.
    const Case cases[] = {
        {"money equal to the cost", 250, true, 0},
        {"more money than the cost", 1000, true, 750},
        {"one short of the cost", 249, false, 249},
    };
    for (const ItemKind& kind : ItemKinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind.name << ", " << c.name);
            PlayerDataFixture f;
            // A purchase needs the item in two places: the catalogue gives its cost and the record
            // holds its status entry. The entry is added after Initialize because the record does
            // not exist before.
            kind.addToCatalogue(f, 4, 250);
            f.controller.Initialize();
            PlayerData& data = f.controller.Data();
            kind.addStatusEntry(data, 4);
            data.Money = c.money;
            int moneyChanges = 0;
            const auto subscription = f.controller.OnMoneyChange().Subscribe([&] { ++moneyChanges; });

            EXPECT_EQ(kind.buy(f.controller, 4), c.bought);
            EXPECT_EQ(data.Money, c.moneyAfter);
            EXPECT_EQ(kind.entry(data, 4)->IsPurchased, c.bought);
            EXPECT_EQ(moneyChanges, c.bought ? 1 : 0);
            EXPECT_EQ(f.WritesSinceStart(), c.bought ? 1u : 0u);
            if (c.bought) {
                // Reading the single write back and comparing it with the memory shows that the
                // money and the ownership were both changed before the save.
                EXPECT_EQ(PlayerDataFromJson(f.Stored()), data);
            }
            // Buying does not equip: item 4 is now owned, but the current IDs keep their default
            // of 0.
            EXPECT_EQ(data.CurrentDroneID, 0);
            EXPECT_EQ(data.CurrentMachineGunID, 0);
            EXPECT_EQ(data.CurrentRocketID, 0);
        }
    }
}

// Item 5 has a cost but no status entry, and item 6 has an entry but no cost. Both must be refused
// without a change, an announcement or a save.
TEST(PlayerDataBuy, an_item_missing_from_the_record_or_the_catalogue_is_not_bought) {
    for (const ItemKind& kind : ItemKinds()) {
        SCOPED_TRACE(kind.name);
        PlayerDataFixture f;
        kind.addToCatalogue(f, 5, 10);  // added to the catalogue after the status list was made
        f.controller.Initialize();
        PlayerData& data = f.controller.Data();
        kind.addStatusEntry(data, 6);  // no longer in the catalogue
        // More than the cost of 10, so a lack of money cannot be the reason for the refusal.
        data.Money = 500;
        int moneyChanges = 0;
        const auto subscription = f.controller.OnMoneyChange().Subscribe([&] { ++moneyChanges; });

        EXPECT_FALSE(kind.buy(f.controller, 5));
        EXPECT_FALSE(kind.buy(f.controller, 6));
        EXPECT_FALSE(kind.entry(data, 6)->IsPurchased);
        EXPECT_EQ(data.Money, 500);
        EXPECT_EQ(moneyChanges, 0);
        EXPECT_EQ(f.WritesSinceStart(), 0u);
    }
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
