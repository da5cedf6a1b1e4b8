/*
 * Covers the two weapons that cost a charge, the kamikaze and the airstrike, and the rewarded ads
 * that can earn one. A press with a charge acts at once, while a press without one asks for an ad
 * if one is ready, and the way that ad closes decides whether a charge is added and saved. The
 * tests play the ad's part through ads.Close and then compare the record, the saves and the
 * journal. The remaining tests check the labels, the reward icons and the visibility of the
 * kamikaze controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::UI {
namespace {

using Testing::DroneWeaponType;
using Testing::Journal;

class SpecialWeapons : public Testing::HudFixture {
protected:
    // Waits for the delay and the opening animation, then drops the weapon publications that
    // opening makes.
    void OpenHud() {
        hud->Open();
        Seconds(hud->openDelay + hud->openTime);
        // A failed ASSERT returns from this helper and not from the calling test, which then goes
        // on with an uncleared journal but is still marked as failed.
        ASSERT_TRUE(hud->IsOpen());
        journal.clear();
    }

    // The charges each save wrote.
    std::vector<int> SavedCharges(DroneWeaponType type) const {
        std::vector<int> charges;
        // Each saved record must hold an entry for the type, since the result of the lookup is
        // dereferenced directly.
        for (const auto& record : data.saved)
            charges.push_back(record.GetSpecialWeaponItemData(type)->AmmoCount);
        return charges;
    }
};

TEST_F(SpecialWeapons, kamikaze_with_a_charge_launches_without_asking_for_an_ad) {
    data.SetCharges(DroneWeaponType::SpecialRocket, 2);
    StartedHud();

    hud->controlledRocketBtn->Press();

    EXPECT_EQ(journal, Journal{"ControlledRocket"});
    EXPECT_TRUE(ads.requests.empty());
    // The special rocket spends it.
    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), 2);
}

TEST_F(SpecialWeapons, kamikaze_without_a_charge_or_an_ad_does_nothing) {
    ads.ready = false;
    StartedHud();

    hud->controlledRocketBtn->Press();

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(ads.requests.empty());
}

// One way an ad can end. The first three flags set the scene, while charges and published are the
// count and the journal expected once the ad has closed.
struct RewardCase {
    const char* name;
    bool hudOpen;
    bool gameEnded;
    bool earned;
    int charges;
    Journal published;
};

class KamikazeReward : public SpecialWeapons, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(KamikazeReward, an_ad_earned_charge_is_saved_at_once_and_launches_only_into_a_running_battle) {
    const RewardCase& c = GetParam();
    StartedHud();
    // The end comes before the opening, because ending the game closes the HUD. In the row that
    // sets both flags the HUD is therefore open while the battle is over, so the missing launch is
    // due to the ended game.
    if (c.gameEnded) levelEvents.OnGameEnd().Execute(true);
    if (c.hudOpen) OpenHud();

    hud->controlledRocketBtn->Press();
    ASSERT_EQ(ads.requests, std::vector<std::string>{"Rw_kamikaze_game"});
    ads.Close(c.earned);

    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), c.charges);
    // An earned charge must be written in exactly one save that already holds the new count, {1};
    // an ad closed early must write no save.
    EXPECT_EQ(SavedCharges(DroneWeaponType::SpecialRocket),
              c.earned ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(journal, c.published);

    // The listener was one-shot: a later ad's reward is not the kamikaze's.
    ads.Close(true);
    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), c.charges);
}

// The last two rows expect one charge and an empty journal: the reward is kept even when it comes
// too late to launch.
INSTANTIATE_TEST_SUITE_P(
    Paths, KamikazeReward,
    ::testing::Values(RewardCase{"watched_in_battle", true, false, true, 1, {"ControlledRocket"}},
                      RewardCase{"closed_early", true, false, false, 0, {}},
                      RewardCase{"watched_while_the_hud_is_closed", false, false, true, 1, {}},
                      RewardCase{"watched_after_the_game_ended", true, true, true, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialWeapons, airstrike_without_a_charge_or_an_ad_asks_for_nothing_and_selects_nothing) {
    ads.ready = false;
    StartedHud();

    hud->artilleryStrikeStateBtn->Press();
    // The ad becomes available after the press, and the test requests an unrelated one. A listener
    // left by the toggle would turn that reward into a charge, giving 1 and not 0.
    ads.ready = true;
    ads.ShowReward("Rw_booster");
    ads.Close(true);

    // Only the test's own request: the toggle left no listener behind to take that reward.
    EXPECT_EQ(ads.requests, std::vector<std::string>{"Rw_booster"});
    EXPECT_EQ(data.Charges(DroneWeaponType::ArtilleryStrike), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(hud->currentType, DroneWeaponType::MachineGun);
}

TEST_F(SpecialWeapons, airstrike_ad_watched_adds_a_saved_charge_and_shows_it_without_selecting) {
    StartedHud();
    // Refreshes the label and the icon first, so the change to x1 and the hidden icon can be put
    // down to the reward.
    hud->UpdateSpecialWeaponButtons();
    ASSERT_EQ(hud->artStrikeNumberLbl->GetText(), "x0");
    ASSERT_TRUE(hud->artilleryStrikeRewardIcon->ActiveSelf());

    hud->artilleryStrikeStateBtn->Press();
    ASSERT_EQ(ads.requests, std::vector<std::string>{"Rw_airstrike_game"});
    ads.Close(true);

    EXPECT_EQ(data.Charges(DroneWeaponType::ArtilleryStrike), 1);
    EXPECT_EQ(SavedCharges(DroneWeaponType::ArtilleryStrike), std::vector<int>{1});
    EXPECT_EQ(hud->artStrikeNumberLbl->GetText(), "x1");
    EXPECT_FALSE(hud->artilleryStrikeRewardIcon->ActiveSelf());
    EXPECT_TRUE(journal.empty());

    // The same button now finds a charge and takes its other path, selecting the weapon.
    hud->artilleryStrikeStateBtn->Press();
    EXPECT_EQ(journal, Journal{"Weapon:ArtilleryStrike"});
}

TEST_F(SpecialWeapons, airstrike_ad_closed_early_grants_nothing_and_its_listener_ends_with_that_close) {
    StartedHud();

    hud->artilleryStrikeStateBtn->Press();
    ads.Close(false);
    // The second close carries a reward, which a listener still waiting after the first would
    // take.
    ads.Close(true);

    EXPECT_EQ(data.Charges(DroneWeaponType::ArtilleryStrike), 0);
    EXPECT_TRUE(data.saved.empty());
}

TEST_F(SpecialWeapons, a_record_without_the_weapons_entry_keeps_the_charge_earned_for_it) {
    // With no entries at all, the label must read the missing one as zero, and the reward must
    // create it before counting.
    data.record.SpecialWeapon.clear();
    StartedHud();
    hud->UpdateSpecialWeaponButtons();
    EXPECT_EQ(hud->specialRocketNumberLbl->GetText(), "x0");

    hud->controlledRocketBtn->Press();
    ads.Close(true);

    ASSERT_NE(data.record.GetSpecialWeaponItemData(DroneWeaponType::SpecialRocket), nullptr);
    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), 1);
    EXPECT_EQ(data.saved.size(), 1u);
}

TEST_F(SpecialWeapons, the_labels_and_reward_icons_follow_the_special_weapon_updates) {
    StartedHud();
    // One weapon gets three charges and the other stays at zero, so a single update shows both
    // states of the reward icon: hidden with charges, shown without.
    data.SetCharges(DroneWeaponType::SpecialRocket, 3);

    data.OnSpecialWeaponDataUpdate().Execute();

    EXPECT_EQ(hud->specialRocketNumberLbl->GetText(), "x3");
    EXPECT_FALSE(hud->controlledRocketRewardIcon->ActiveSelf());
    EXPECT_EQ(hud->artStrikeNumberLbl->GetText(), "x0");
    EXPECT_TRUE(hud->artilleryStrikeRewardIcon->ActiveSelf());
}

TEST_F(SpecialWeapons, the_kamikaze_controls_show_only_while_allowed_and_the_battle_goes_on) {
    StartedHud();

    hud->SpecialRocketCgState(true);
    EXPECT_FLOAT_EQ(hud->specialRocketRelatedGroup->Alpha(), 1.0f);
    hud->SpecialRocketCgState(false);
    EXPECT_FLOAT_EQ(hud->specialRocketRelatedGroup->Alpha(), 0.0f);
    // An end reported with false closes the kamikaze controls too: the same request that gave
    // alpha 1 above now leaves it at 0.
    levelEvents.OnGameEnd().Execute(false);
    hud->SpecialRocketCgState(true);
    EXPECT_FLOAT_EQ(hud->specialRocketRelatedGroup->Alpha(), 0.0f);
    EXPECT_TRUE(hud->GameIsEnded());
    // The ended flag lasts until the next battle start, which clears it on the same HUD object.
    levelEvents.OnGameStart().Execute();
    EXPECT_FALSE(hud->GameIsEnded());
}

}  // namespace
}  // namespace Game::UI
