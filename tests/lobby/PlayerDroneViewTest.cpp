/*
 * Checks the drone model shown in the lobby: which drone and weapons appear, when the weapons are
 * mounted, and how its blend value moves. Weapon installs wait on the real clock but show up only
 * as frames are stepped, so these tests mix frames with short sleeps. The settings, saved ids and
 * install delay are set before BuildFlow, and the first frame then builds the drone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/lobby/LobbyFlowFixture.h"

namespace Game::Lobby::Testing {
namespace {

using Clock = std::chrono::steady_clock;

class DroneModel : public LobbyFlowFixture {
protected:
    // Each slot adds 1 when it has the given type and already holds a weapon.
    int Installed(DroneViewSlotType type) const {
        int count = 0;
        for (const auto& slot : droneView->Slots())
            count += slot->weaponType == type && slot->InstalledView();
        return count;
    }
    // Steps frames until every mount has its weapon, at most two seconds of real time.
    bool StepUntilInstalled(int mounts) {
        // The limit makes a missing install fail the test instead of hanging it; the short sleep
        // lets real time pass between frames.
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < until) {
            Frames(1);
            if (Installed(DroneViewSlotType::MachineGun) + Installed(DroneViewSlotType::Rocket) == mounts)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
};

TEST_F(DroneModel, at_start_each_mount_gets_the_saved_weapon_of_its_kind_after_the_real_time_delay) {
    AddFlowGun(0, 0, false);
    data.data.CurrentMachineGunID = 1;
    installMilliseconds = 60;
    BuildFlow();
    // Taken before the frame that builds the drone, so the time measured covers the whole delay.
    const auto started = Clock::now();
    Frames(1);
    ASSERT_NE(droneView->View(), nullptr);
    ASSERT_EQ(droneView->Slots().size(), 3u);

    ASSERT_TRUE(StepUntilInstalled(3));
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(60));
    for (const auto& slot : droneView->Slots()) {
        // Every slot holds a weapon here, since three installs were counted on three slots.
        engine::GameObject& weapon = *slot->InstalledView();
        const bool gun = slot->weaponType == DroneViewSlotType::MachineGun;
        EXPECT_EQ(weapon.Name(), gun ? "Gun1" : "Rocket0");
        EXPECT_EQ(weapon.GetTransform().LocalScale(),
                  gun ? DroneViewSlot::_machineGunScale : DroneViewSlot::_rocketScale);
        EXPECT_EQ(weapon.GetTransform().LocalPosition(),
                  gun ? DroneViewSlot::_machineGunOffset : DroneViewSlot::_rocketOffset);
        EXPECT_EQ(&weapon.GetTransform().Parent()->GetGameObject(), &slot->GetGameObject());
    }
    Frames(1);
    // The preview holders went with the installs.
    for (const auto& slot : droneView->Slots()) EXPECT_FALSE(slot->previewSlot);
    EXPECT_NE(droneView->Wind(), nullptr);
}

TEST_F(DroneModel,
       a_rebuild_before_the_delay_ends_cancels_the_pending_installs_and_leaves_the_new_mounts_empty) {
    installMilliseconds = 150;
    BuildFlow();
    Frames(1);
    engine::Ref<engine::GameObject> old = *droneView->View();
    // These references turn false once their objects are destroyed, which is how the test sees
    // that the old drone is gone.
    const std::vector<engine::Ref<DroneViewSlot>> oldSlots = droneView->Slots();

    // The count so far is the baseline; any later rise would come from an install that should have
    // been canceled.
    const int shelfWeapons = weaponsBuilt;
    droneView->UpdateView(true);
    // The 200 ms outlast the 150 ms delay, so pending installs would come due in the frames that
    // follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Frames(3);
    EXPECT_FALSE(old);
    for (const auto& slot : oldSlots) EXPECT_FALSE(slot);
    EXPECT_EQ(Installed(DroneViewSlotType::MachineGun) + Installed(DroneViewSlotType::Rocket), 0);
    EXPECT_EQ(weaponsBuilt, shelfWeapons) << "a cancelled install placed its weapon";
    EXPECT_EQ(CountRoots("ViewUpdate"), 1);

    // Each mount that starts an install makes the slot-creation effect once.
    droneView->FillSlots(DroneViewSlotType::MachineGun, catalogue.machineGunsData[0].ViewPrefab, {});
    int effects = 0;
    for (const auto& slot : droneView->Slots()) {
        for (std::size_t i = 0; i < slot->GetGameObject().ChildCount(); ++i)
            effects += slot->GetGameObject().GetChild(i).Name() == "SlotCreate";
    }
    // Two mounts take guns, and the rocket mount gets no effect.
    EXPECT_EQ(effects, 2);
}

TEST_F(DroneModel, saved_ids_not_in_the_catalogue_show_the_first_item_of_each_list) {
    AddFlowDrone(0, 0, false);
    // None of the three ids matches an item: one is negative and two are too high. Each list falls
    // back on its own, so the model is still complete.
    data.data.CurrentDroneID = 42;
    data.data.CurrentMachineGunID = -3;
    data.data.CurrentRocketID = 9;
    BuildFlow();
    Frames(1);
    ASSERT_NE(droneView->View(), nullptr);
    EXPECT_EQ(droneView->View()->Name(), "Drone0");
    ASSERT_TRUE(StepUntilInstalled(3));
    for (const auto& slot : droneView->Slots()) {
        EXPECT_EQ(slot->InstalledView()->Name(),
                  slot->weaponType == DroneViewSlotType::MachineGun ? "Gun0" : "Rocket0");
    }
    EXPECT_TRUE(log.Contains("the saved drone 42 is not in the catalogue"));
}

TEST_F(DroneModel, without_update_on_start_nothing_is_built_and_no_wind_blows) {
    // Has to be set before the build.
    updateOnStart = false;
    BuildFlow();
    Frames(2);
    EXPECT_EQ(droneView->View(), nullptr);
    EXPECT_EQ(droneView->Wind(), nullptr);
}

TEST_F(DroneModel, a_blend_turned_back_midway_returns_from_where_it_stands) {
    BuildFlow();
    droneView->BlendAction(1.0f);
    RunSeconds(0.1);
    const float reached = droneView->CurrentSeed();
    // The value is well short of 1 when the blend turns, so a return that began at 1 would show a
    // larger value on the next frame, not a smaller one.
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.5f);
    droneView->BlendAction(0.0f);
    Frames(1);
    EXPECT_LT(droneView->CurrentSeed(), reached);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(droneView->CurrentSeed(), 0.0f);
}

}  // namespace
}  // namespace Game::Lobby::Testing
