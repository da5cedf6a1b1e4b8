/*
 * Plays the lobby through its controller, by dropping items and running time, and checks the
 * money, statuses, models and battle starts that follow. The flow tests set up the catalogue and
 * the saved data first, then call BuildFlow, and step frames to just before and just after a
 * deadline to pin down when something happens. The last two tests need no world: they check the
 * item rank and the copy layouts as plain functions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "lobby/flow/ItemLevel.h"
#include "tests/lobby/LobbyFlowFixture.h"

namespace Game::Lobby::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LobbyFlow = LobbyFlowFixture;

// Adds one for each mount of the type that holds a model; empty slot references are skipped.
int Installed(const PlayerDroneView& view, DroneViewSlotType type) {
    int count = 0;
    for (const auto& slot : view.Slots()) count += slot && slot->weaponType == type && slot->InstalledView();
    return count;
}

// Looks at the preview holder's own active flag, not at the views inside it, and answers true at
// the first mount that matches.
bool PreviewShown(const PlayerDroneView& view, DroneViewSlotType type) {
    for (const auto& slot : view.Slots()) {
        if (slot->weaponType == type && slot->previewSlot && slot->previewSlot->ActiveSelf()) return true;
    }
    return false;
}

TEST_F(LobbyFlow, a_fresh_record_goes_through_drone_gun_and_rocket_to_exactly_one_battle_start) {
    // Gives two drones and two rockets but a single gun, so the shelf should hold 2, 1 and 2 items
    // in turn. The 1000 coins pay for both priced items: 1000 - 300 = 700, and 700 - 200 = 500.
    AddFlowDrone(0, 300, false);
    AddFlowRocket(0, 200, false);
    data.data.Money = 1000;
    BuildFlow();

    // The drone statuses are written and saved before the shelf is filled; the others wait for their stage.
    ASSERT_EQ(data.data.DronePurchaseStatuses.size(), 2u);
    EXPECT_FALSE(data.data.DronePurchaseStatuses[1].IsPurchased);
    EXPECT_EQ(data.data.DronePurchaseStatuses[1].SeenCountAds, 0);
    EXPECT_THAT(data.data.MachineGunPurchaseStatuses, IsEmpty());
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "data: save");
    EXPECT_EQ(ShelfItems(), 2);
    // The drone's model is checked after one frame, not straight after the build.
    Frames(1);
    ASSERT_NE(droneView->View(), nullptr);
    EXPECT_EQ(droneView->View()->Name(), "Drone0");

    Drop(1);
    EXPECT_EQ(data.data.CurrentDroneID, 1);
    EXPECT_EQ(data.data.Money, 700);
    // Exactly one unlock is expected. The rank is 1 because this is the only priced drone, and the
    // free one does not count.
    EXPECT_THAT(unlocks, ElementsAre(Scripts::Lobby::GameItemData{"Drone_soft", 1}));
    EXPECT_TRUE(panel->Pages().empty());
    EXPECT_EQ(droneView->View()->Name(), "Drone1");
    // A second choice within the stage changes nothing.
    panel->OnChoose().Execute(0);
    EXPECT_EQ(data.data.CurrentDroneID, 1);

    // 1.2 s is 24 frames, at which the shelf is still empty, and 0.1 s adds two more, by which the
    // gun is there. The next stage therefore starts after the 24th frame and no later than the
    // 26th.
    RunSeconds(1.2);
    EXPECT_EQ(ShelfItems(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(ShelfItems(), 1);
    EXPECT_EQ(data.data.MachineGunPurchaseStatuses.size(), 1u);
    EXPECT_TRUE(PreviewShown(*droneView, DroneViewSlotType::MachineGun));
    EXPECT_FALSE(PreviewShown(*droneView, DroneViewSlotType::Rocket));

    Drop(0);
    EXPECT_EQ(data.data.CurrentMachineGunID, 0);
    Frames(1);
    EXPECT_EQ(Installed(*droneView, DroneViewSlotType::MachineGun), 2);
    EXPECT_EQ(Installed(*droneView, DroneViewSlotType::Rocket), 0);

    RunSeconds(1.3);
    EXPECT_EQ(ShelfItems(), 2);
    EXPECT_TRUE(PreviewShown(*droneView, DroneViewSlotType::Rocket));
    Drop(1);
    EXPECT_EQ(data.data.CurrentRocketID, 1);
    EXPECT_EQ(data.data.Money, 500);
    EXPECT_TRUE(log.Contains("Start: false"));
    EXPECT_TRUE(panel->Pages().empty());

    // Real time: a paused game still starts the battle, 2 s after the choice.
    world.GetServices().GetTime().SetTimeScale(0.0f);
    // 38 frames leave the battle still pending, and four more reach 2.1 s, just past the deadline.
    RunSeconds(1.9);
    EXPECT_EQ(sceneController.battles, 0);
    RunSeconds(0.2);
    EXPECT_EQ(sceneController.battles, 1);
    EXPECT_TRUE(log.Contains("Delay: false"));
    EXPECT_EQ(Installed(*droneView, DroneViewSlotType::Rocket), 1);
    // Running on for three seconds shows that the start does not repeat.
    RunSeconds(3.0);
    EXPECT_EQ(sceneController.battles, 1);
}

TEST_F(LobbyFlow, the_battle_call_outlives_the_lobby_and_a_teardown_ends_a_pending_stage) {
    BuildFlow();
    Frames(1);
    Drop(0);
    // Disposed while the gun stage is still pending. The 2.0 s that follow are well beyond the 1.3
    // s by which that stage would have filled the shelf.
    controller->Dispose();
    RunSeconds(2.0);
    EXPECT_EQ(ShelfItems(), 0) << "the gun stage started after the lobby was torn down";

    // A new visit reaches the rocket, then its controller goes at once.
    panel->Clear();
    // Copied before the reset, because the list is read from the controller that is about to be
    // destroyed.
    const std::vector<UI::LobbyMeshSlider*> sliders = controller->MeshSliders();
    controller.reset();
    controller = std::make_unique<LobbyController>();
    controller->Construct(sceneController, data, *panel, catalogue, *droneView, sliders, *adsService,
                          levelEvents, *screens);
    // Initialize is left out, so this visit begins at the rocket stage without passing through the
    // drone and the gun.
    controller->StartRocketChoose();
    Drop(0);
    // Disposed and destroyed right after the drop, so the one battle counted below was started by
    // a call that no longer depends on the controller.
    controller->Dispose();
    controller.reset();
    RunSeconds(2.1);
    EXPECT_EQ(sceneController.battles, 1);
}

TEST_F(LobbyFlow, gauges_rise_with_the_dragged_items_place_and_fall_back_after_a_drag_without_a_drop) {
    // With the free drone from the fixture this makes four, so slot 2 holds the third of four
    // items.
    for (int i = 0; i < 3; ++i) AddFlowDrone(0, 0, false);
    BuildFlow();
    // Seven frames are enough for a gauge to settle; the resting value is 0.5, not 0.
    RunSeconds(0.35);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Gauge(i).Value(), 0.5f, 1e-4f) << "gauge " << i;

    // Fires the drag-start command directly, so no pointer has to be simulated.
    ItemAt(0, 2).OnDragStart().Execute();
    RunSeconds(0.35);
    EXPECT_NEAR(Gauge(LobbyController::DroneGauge).Value(), 63.0f, 1e-3f);
    ItemAt(0, 2).EndDrag(false);
    RunSeconds(0.35);
    EXPECT_NEAR(Gauge(LobbyController::DroneGauge).Value(), 0.5f, 1e-3f);

    // Asks for the target values without moving the gauges: 40 for the gun gauge at 0 and 65 for
    // the rocket gauge at 50, each with the resting 0.5 added.
    EXPECT_FLOAT_EQ(controller->MeshSliderValue(LobbyController::MachineGunGauge, 0.0f) + 0.5f, 40.5f);
    EXPECT_FLOAT_EQ(controller->MeshSliderValue(LobbyController::RocketGauge, 50.0f) + 0.5f, 65.5f);
}

TEST_F(LobbyFlow, missing_purchase_statuses_get_default_entries_and_a_save_and_full_lists_stay) {
    AddFlowDrone(0, 300, false);
    AddFlowDrone(0, 0, true);
    // Drone 1 already has a purchased status while 0 and 2 have none. The existing entry must keep
    // its place and its flag, with the missing ones appended in catalogue order, which gives 1, 0,
    // 2.
    data.data.DronePurchaseStatuses.emplace_back(1, true, 0);
    BuildFlow();
    ASSERT_EQ(data.data.DronePurchaseStatuses.size(), 3u);
    EXPECT_EQ(data.data.DronePurchaseStatuses[0].ID, 1);
    EXPECT_TRUE(data.data.DronePurchaseStatuses[0].IsPurchased);
    EXPECT_EQ(data.data.DronePurchaseStatuses[1].ID, 0);
    EXPECT_EQ(data.data.DronePurchaseStatuses[2].ID, 2);
    EXPECT_EQ(ShelfItems(), 3);
    // Two entries were added but a single save is expected, so saving happens once per stage and
    // not once per entry.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "data: save"), 1);

    journal.clear();
    // Starting the same stage again finds the list complete, so nothing is written.
    controller->StartDroneChoose();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "data: save"), 0);
}

TEST(ItemLevelRank, counts_distinct_unlock_levels_of_the_priced_items_from_one) {
    const auto drones = [](std::vector<std::tuple<int, int, bool>> items) {
        std::vector<Configs::DroneData> made;
        for (const auto& [levelToOpen, cost, isReward] : items) {
            Configs::DroneData drone;
            drone.levelToOpen = levelToOpen;
            drone.cost = cost;
            drone.isReward = isReward;
            made.push_back(drone);
        }
        return made;
    };
    const auto ranks = [](const std::vector<Configs::DroneData>& items) {
        std::vector<int> found;
        for (const auto& item : items) found.push_back(Scripts::Lobby::ItemLevel(items, item));
        return found;
    };
    // The distinct levels are 3, 5 and 8, ranked 1, 2 and 3. The reward item costs 0 but still
    // counts as priced, and it shares rank 2 with the other item of level 5.
    EXPECT_THAT(ranks(drones({{3, 100, false}, {5, 0, true}, {5, 200, false}, {8, 300, false}})),
                ElementsAre(1, 2, 2, 3));
    // The free item ranks 0 and its level is not counted, so level 3 is the first rank and level 6
    // the second.
    EXPECT_THAT(ranks(drones({{0, 0, false}, {3, 100, false}, {3, 0, true}, {6, 50, false}})),
                ElementsAre(0, 1, 1, 2));
    // A free item shares a priced item's level and still ranks 0.
    EXPECT_THAT(ranks(drones({{2, 100, false}, {2, 0, false}})), ElementsAre(1, 0));
}

TEST(CopyLayouts, stand_one_to_four_copies_and_nothing_else) {
    using V = engine::Vector3;
    EXPECT_THAT(LobbyController::MachineGunMatrix(1.0f), ElementsAre(V{0, 0, 0}));
    // Two guns stand 0.2 apart, centred on the mount.
    EXPECT_THAT(LobbyController::MachineGunMatrix(2.0f), ElementsAre(V{-0.1f, 0, 0}, V{0.1f, 0, 0}));
    EXPECT_THAT(LobbyController::RocketMatrix(3.0f),
                ElementsAre(V{-0.05f, 0, 0}, V{0, 0, 0}, V{0.05f, 0, 0}));
    // Four copies form a square 0.1 wide, the row at positive z first and each row from negative
    // to positive x.
    EXPECT_THAT(LobbyController::RocketMatrix(4.0f), ElementsAre(V{-0.05f, 0, 0.05f}, V{0.05f, 0, 0.05f},
                                                                 V{-0.05f, 0, -0.05f}, V{0.05f, 0, -0.05f}));
    // A count outside one to four gives an empty list; it is not clamped to the nearest layout.
    EXPECT_THAT(LobbyController::MachineGunMatrix(5.0f), IsEmpty());
    EXPECT_THAT(LobbyController::MachineGunMatrix(0.0f), IsEmpty());
}

}  // namespace
}  // namespace Game::Lobby::Testing
