/*
 * Checks which drone weapon may act after the HUD's switch command has named one. GunFixture
 * supplies the pieces: ArmedGun yields the machine gun, Hold sets the fire press and Frames steps
 * the game. A selection changes the waiting flags at once, while the state machines follow on the
 * next frame, so flags are read right after Execute and state names after one more frame. The last
 * two tests switch away from a firing or an overheated gun and then come back to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drone/weapons/GunFixture.h"

namespace Game::Scripts::Drone::Testing {
namespace {

// No switch is made here: the gun is already selected when ArmedGun returns, and its first frame
// takes it into "Weaving".
TEST_F(GunFixture, the_gameplay_scope_start_selects_the_machine_gun) {
    MachineGunController& machineGun = ArmedGun();
    EXPECT_FALSE(machineGun.IsWaiting());
    Frames(1);
    EXPECT_EQ(machineGun.CurrentStateName(), MachineGunController::WeavingStateName);
}

struct SelectionCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and free of spaces.
    const char* name;
    DroneWeaponType type;
    // Both flags are expected right after Execute, before another frame runs.
    bool gunWaits;
    bool artilleryWaits;
    const char* stateNextFrame;
    const char* artilleryStateNextFrame;
};

class Selection : public GunFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, only_the_chosen_weapon_leaves_waiting) {
    const SelectionCase& c = GetParam();
    MachineGunController& machineGun = ArmedGun();
    // Brings the gun to "Weaving" first, so that the other rows have a state to leave and the
    // MachineGun row shows that selecting the current weapon again changes nothing.
    Frames(1);
    hud->OnSwitchDroneWeaponType().Execute(c.type);
    EXPECT_EQ(machineGun.IsWaiting(), c.gunWaits);
    EXPECT_EQ(artillery->IsWaiting(), c.artilleryWaits);
    Frames(1);
    EXPECT_EQ(machineGun.CurrentStateName(), c.stateNextFrame);
    EXPECT_EQ(artillery->CurrentStateName(), c.artilleryStateNextFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, Selection,
                         ::testing::Values(SelectionCase{"MachineGun", DroneWeaponType::MachineGun, false,
                                                         true, MachineGunController::WeavingStateName,
                                                         ArtilleryStrikeController::WaitingStateName},
                                           SelectionCase{"Rocket", DroneWeaponType::Rocket, true, true,
                                                         MachineGunController::WaitingStateName,
                                                         ArtilleryStrikeController::WaitingStateName},
                                           SelectionCase{"ArtilleryStrike", DroneWeaponType::ArtilleryStrike,
                                                         true, false, MachineGunController::WaitingStateName,
                                                         ArtilleryStrikeController::AimingStateName},
                                           // While the special rocket flies every weapon waits.
                                           SelectionCase{"SpecialRocket", DroneWeaponType::SpecialRocket,
                                                         true, true, MachineGunController::WaitingStateName,
                                                         ArtilleryStrikeController::WaitingStateName}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunFixture, switching_away_while_firing_stops_the_gun_sound_and_coming_back_fires_only_after_a_press) {
    MachineGunController& machineGun = ArmedGun();
    Hold(true);
    Frames(3);
    ASSERT_EQ(machineGun.CurrentStateName(), MachineGunController::ShootingStateName);
    // The press is on the fire area; the selection frees the rocket.
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::Rocket);
    // Emptied after the switch, so the two entries expected below must come from the next frame
    // and not from Execute itself.
    gunSounds.journal.clear();
    // Still held, "Shooting" tests its own way out first: the fire area is held, so it goes on to the
    // waiting test.
    Frames(1);
    EXPECT_EQ(machineGun.CurrentStateName(), MachineGunController::WaitingStateName);
    EXPECT_EQ(gunSounds.journal, (std::vector<std::string>{"stop:MachineGun", "fireEnd"}));
    // Counted after the leaving frame. Fire is still held during the next two, so an unchanged
    // count shows that the waiting gun ignores the press.
    const std::size_t bullets = Bullets().size();
    Frames(2);
    EXPECT_EQ(Bullets().size(), bullets);
    // The heat keeps cooling while waiting, and the gauge shows the gun as off.
    EXPECT_FLOAT_EQ(machineGun.StateTimer(), 0.0f);
    EXPECT_FLOAT_EQ(hud->machineGunCooldownSlider->FillAmount(), 0.0f);

    // Released before the gun is selected again, so that it stays in "Weaving" until the new press
    // below.
    Hold(false);
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::MachineGun);
    Frames(2);
    EXPECT_EQ(machineGun.CurrentStateName(), MachineGunController::WeavingStateName);
    Hold(true);
    Frames(1);
    EXPECT_EQ(machineGun.CurrentStateName(), MachineGunController::ShootingStateName);
}

TEST_F(GunFixture, coming_back_with_the_heat_still_at_the_overheat_blocks_the_gun_anew) {
    GunParameters parameters;
    // Low enough for four held frames to overheat the gun, while the recharge is eight times as
    // long, so one frame away leaves plenty of heat.
    parameters.overheatTime = 0.25f;
    parameters.rechargeTime = 2.0f;
    MachineGunController& machineGun = ArmedGun(parameters);
    Hold(true);
    Frames(4);
    ASSERT_TRUE(machineGun.IsBlocked());
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::Rocket);
    Frames(1);
    // Leaving "Weaving" clears the block; the cool-down of 2 s goes on while waiting.
    EXPECT_FALSE(machineGun.IsBlocked());
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::MachineGun);
    Frames(1);
    EXPECT_EQ(machineGun.CurrentStateName(), MachineGunController::WeavingStateName);
    EXPECT_TRUE(machineGun.IsBlocked());
    // The full 2 s again: the new block restarts the cool-down instead of carrying on from what
    // the frame of waiting had left.
    EXPECT_FLOAT_EQ(machineGun.StateTimer(), parameters.rechargeTime);
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing
