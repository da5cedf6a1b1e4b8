/*
 * Tests how the HUD changes weapons: what it publishes, which crosshair and buttons it then shows,
 * and which weapon it remembers in currentType. A table runs single presses from a chosen starting
 * weapon, and separate tests cover sequences, the direct calls and a HUD with elements missing.
 * Publications go through one command that the HUD also listens to, so executing it from outside
 * changes the look but leaves currentType alone. Starting weapons are set with Select, which
 * clears the journal afterwards so that it holds just the effects of the step under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/LogCapture.h"
#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::UI {
namespace {

using Testing::DroneWeaponType;
using Testing::Journal;

class WeaponSelection : public Testing::HudFixture {
protected:
    // Without a charge the airstrike toggle would ask for an ad or do nothing, so the tests that
    // select it need this stock before the HUD starts.
    WeaponSelection() { data.SetCharges(DroneWeaponType::ArtilleryStrike, 2); }

    // Selects a weapon as the player or the special rocket would, and forgets what that published.
    void Select(DroneWeaponType type) {
        switch (type) {
            case DroneWeaponType::MachineGun:
                hud->machineGunBtn->Press();
                break;
            case DroneWeaponType::Rocket:
                hud->rocketBtn->Press();
                break;
            case DroneWeaponType::ArtilleryStrike:
                // This button is a toggle: the press selects the airstrike from another weapon,
                // but from the airstrike itself it would go back to the machine gun.
                hud->artilleryStrikeStateBtn->Press();
                break;
            case DroneWeaponType::SpecialRocket:
                // The special rocket's view publishes it at launch; the HUD's own choice stays.
                hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::SpecialRocket);
                break;
        }
        // Tests compare the whole journal, so the entry made by the selection must not remain in
        // it.
        journal.clear();
    }
};

TEST_F(WeaponSelection, at_start_the_authored_weapon_is_published_once_and_its_crosshair_shown) {
    // StartedHud leaves an empty journal, so the HUD is made and stepped by hand here to keep the
    // publication made at start. Authoring the rocket tells the authored value apart from the
    // machine gun that an open start returns to.
    MakeHud(DroneWeaponType::Rocket);
    world.Step();

    EXPECT_EQ(journal, Journal{"Weapon:Rocket"});
    // One digit per crosshair, 1 for shown: machine gun, rocket, special rocket. The airstrike has
    // no digit of its own and reads as 000.
    EXPECT_EQ(AimsShown(), "010");
    EXPECT_FALSE(Shown(*hud->artilleryStrikeShootBtn));
}

// One press and the state it must leave. from is reached through Select before the press, and
// published lists just what the press itself adds, in order.
struct PressCase {
    const char* name;
    DroneWeaponType from;
    // Presses one control of the started HUD.
    std::function<void(DroneGameplayScreen&)> press;
    Journal published;
    DroneWeaponType selected;
    std::string aims;
    bool artilleryFireShown;
    // artStrikeCg alpha and interactable afterwards.
    float strikeGroupAlpha;
};

class WeaponPresses : public WeaponSelection, public ::testing::WithParamInterface<PressCase> {};

TEST_P(WeaponPresses, publish_the_new_weapon_and_show_its_look) {
    const PressCase& c = GetParam();
    StartedHud();
    Select(c.from);

    c.press(*hud);

    EXPECT_EQ(journal, c.published);
    EXPECT_EQ(hud->currentType, c.selected);
    EXPECT_EQ(AimsShown(), c.aims);
    EXPECT_EQ(Shown(*hud->artilleryStrikeShootBtn), c.artilleryFireShown);
    EXPECT_FLOAT_EQ(hud->artStrikeCg->Alpha(), c.strikeGroupAlpha);
    // The table holds exact 0 and 1 values, so comparing the float with == is enough to derive the
    // flag: alpha 1 goes with interactable, alpha 0 with not.
    EXPECT_EQ(hud->artStrikeCg->Interactable(), c.strikeGroupAlpha == 1.0f);
}

// The table is built before a fixture exists, so these presses receive the HUD as an argument and
// cannot capture it.
const auto pressMachineGun = [](DroneGameplayScreen& hud) { hud.machineGunBtn->Press(); };
const auto pressRocket = [](DroneGameplayScreen& hud) { hud.rocketBtn->Press(); };
const auto pressAirstrike = [](DroneGameplayScreen& hud) { hud.artilleryStrikeStateBtn->Press(); };
const auto pressArtilleryFire = [](DroneGameplayScreen& hud) { hud.artilleryStrikeShootBtn->Press(); };

// Rows that end on the airstrike share one look: no crosshair, the fire button shown and
// artStrikeCg at alpha 0. The fire button's row expects ArtilleryShoot before Weapon:MachineGun,
// so the shot goes out while the airstrike is still selected.
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponPresses,
    ::testing::Values(PressCase{"rocket_button",
                                DroneWeaponType::MachineGun,
                                pressRocket,
                                {"Weapon:Rocket"},
                                DroneWeaponType::Rocket,
                                "010",
                                false,
                                1.0f},
                      PressCase{"machine_gun_button",
                                DroneWeaponType::Rocket,
                                pressMachineGun,
                                {"Weapon:MachineGun"},
                                DroneWeaponType::MachineGun,
                                "100",
                                false,
                                1.0f},
                      PressCase{"toggle_from_machine_gun",
                                DroneWeaponType::MachineGun,
                                pressAirstrike,
                                {"Weapon:ArtilleryStrike"},
                                DroneWeaponType::ArtilleryStrike,
                                "000",
                                true,
                                0.0f},
                      PressCase{"toggle_from_rocket",
                                DroneWeaponType::Rocket,
                                pressAirstrike,
                                {"Weapon:ArtilleryStrike"},
                                DroneWeaponType::ArtilleryStrike,
                                "000",
                                true,
                                0.0f},
                      // The special rocket's publication leaves currentType on the HUD's last choice.
                      PressCase{"toggle_while_the_special_rocket_flies",
                                DroneWeaponType::SpecialRocket,
                                pressAirstrike,
                                {"Weapon:ArtilleryStrike"},
                                DroneWeaponType::ArtilleryStrike,
                                "000",
                                true,
                                0.0f},
                      // Back to the machine gun, never to the rocket it came from.
                      PressCase{"toggle_again",
                                DroneWeaponType::ArtilleryStrike,
                                pressAirstrike,
                                {"Weapon:MachineGun"},
                                DroneWeaponType::MachineGun,
                                "100",
                                false,
                                1.0f},
                      PressCase{"artillery_fire_button",
                                DroneWeaponType::ArtilleryStrike,
                                pressArtilleryFire,
                                {"ArtilleryShoot", "Weapon:MachineGun"},
                                DroneWeaponType::MachineGun,
                                "100",
                                false,
                                1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponSelection, toggle_from_the_rocket_then_again_comes_back_to_the_machine_gun) {
    StartedHud();
    Select(DroneWeaponType::Rocket);

    hud->artilleryStrikeStateBtn->Press();
    hud->artilleryStrikeStateBtn->Press();

    // The journal is not cleared between the presses, so it shows both steps. A toggle that went
    // back to the previous weapon would give Weapon:Rocket as the second entry.
    EXPECT_EQ(journal, (Journal{"Weapon:ArtilleryStrike", "Weapon:MachineGun"}));
    EXPECT_EQ(hud->currentType, DroneWeaponType::MachineGun);
}

TEST_F(WeaponSelection, the_special_rocket_shows_its_own_crosshair_and_hides_the_artillery_fire_button) {
    StartedHud();
    // The airstrike is the selection that shows the fire button, so hiding it below is a real
    // change.
    Select(DroneWeaponType::ArtilleryStrike);

    // Executes the command directly, the way a launch announces itself, with no HUD button
    // involved.
    hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::SpecialRocket);

    EXPECT_EQ(AimsShown(), "001");
    EXPECT_FALSE(Shown(*hud->artilleryStrikeShootBtn));
    EXPECT_TRUE(Shown(*hud->machineGunWearingBg));
}

TEST_F(WeaponSelection, switching_to_the_machine_gun_presses_its_button_and_blocks_the_rocket_while_asked) {
    StartedHud();
    Select(DroneWeaponType::Rocket);
    int machineGunClicks = 0;
    // Counts real clicks, because the journal alone cannot tell a pressed button from a bare
    // publication.
    hud->machineGunBtn->OnClick().AddListener(canvasObject, [&] { ++machineGunClicks; });

    hud->SwitchToMachineGun(true);

    EXPECT_EQ(machineGunClicks, 1);
    // Two equal entries from one call: the pressed button publishes the first and the switch
    // itself the second.
    EXPECT_EQ(journal, (Journal{"Weapon:MachineGun", "Weapon:MachineGun"}));
    EXPECT_FALSE(hud->rocketBtn->Interactable());
    // The argument sets the rocket button in both directions, so a caller that blocked it must
    // call again with false to release it.
    hud->SwitchToMachineGun(false);
    EXPECT_TRUE(hud->rocketBtn->Interactable());
}

TEST_F(WeaponSelection, update_weapon_switch_data_republishes_the_selection) {
    StartedHud();
    Select(DroneWeaponType::Rocket);

    // Repeats the current choice without a press, which brings listeners up to date and leaves the
    // selection as it was.
    hud->UpdateWeaponSwitchData();

    EXPECT_EQ(journal, Journal{"Weapon:Rocket"});
}

TEST_F(WeaponSelection, the_fire_areas_and_the_crosshair_impulse_are_read_through_the_hud) {
    StartedHud();
    // Setting the flag on the drag handler takes the place of a finger on the machine gun's fire
    // area; the rocket's area has its own state and must stay unpressed.
    hud->machineGunDragHandler->isDown = true;

    EXPECT_TRUE(hud->IsShootingPressed());
    EXPECT_FALSE(hud->IsRocketShootingPressed());
    hud->VisualShootImpulse();
    // Read before another frame runs, so 0.3 is the value directly after one impulse.
    EXPECT_FLOAT_EQ(hud->aimPanel->ImpulseValue(), 0.3f);
}

TEST_F(WeaponSelection, a_hud_missing_elements_names_them_all_when_it_starts) {
    // The capture must exist before the step below, in which the HUD starts and logs its report.
    const engine::LogCapture log;
    DroneGameplayScreen& made = MakeHud();
    // Elements are removed between creation and start, because the check runs at start. A null
    // pointer and an empty list both count as lacking.
    made.rocketBtn = nullptr;
    made.zoomStates.clear();

    world.Step();

    // Both names must stand in one message, so the check has to go on after the first missing
    // element. On failure the captured lines are printed.
    EXPECT_TRUE(log.Contains("DroneGameplayScreen on 'Canvas/HUD' lacks rocketBtn, zoomStates"))
        << ::testing::PrintToString(log.Lines());
    // A HUD that lacks elements must not announce a weapon either.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Game::UI
