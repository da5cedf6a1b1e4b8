/*
 * Checks the lobby screen's boosters, arrows, internet check and warning text, and the panel that
 * counts money up or down. The tests set the player data first, build the lobby, raise scene
 * events by hand and step frames of 0.05 s, so each frame count below is a point on a timeline.
 * The journal shows which ad and save calls were made and in what order. The money tests build a
 * small screen of their own and read the label as the count runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/screens/MoneyPanel.h"
#include "tests/lobby/LobbyFixture.h"

namespace Game::Lobby::Testing {
namespace {

using Scripts::Drone::DroneWeaponType;
using Scripts::Infrastructure::SceneType;
using ::testing::ElementsAre;

class LobbyScreenTest : public LobbyFixture {
protected:
    // Gives the artillery strike 3 charges and every other weapon 1, so that the labels x3 and x1
    // tell the two boosters apart. The data is filled in before Build.
    void BuildAtLevel(int level) {
        data.data.Level = level;
        for (auto& entry : data.data.SpecialWeapon) {
            entry.AmmoCount = entry.WeaponType == DroneWeaponType::ArtilleryStrike ? 3 : 1;
        }
        Build();
        Frames(1);
    }
    // Raises the event alone; no scene is loaded, so a test can repeat it to start the lobby's
    // logic afresh.
    void LoadLobby() { levelEvents.OnSceneLoaded().Execute(SceneType::Lobby); }
    static bool Interactable(const UI::BoosterBtn& booster) { return booster.btn->Interactable(); }
    // The weapon must have an entry in the data, so this is not for a weapon whose entry was
    // removed.
    int Charges(DroneWeaponType type) { return data.data.GetSpecialWeaponItemData(type)->AmmoCount; }
};

TEST_F(LobbyScreenTest, boosters_are_offered_only_after_the_first_level_with_their_ad_mark_and_charges) {
    BuildAtLevel(1);
    LoadLobby();
    EXPECT_FALSE(airStrike->GetGameObject().ActiveSelf());
    EXPECT_FALSE(specialRocket->GetGameObject().ActiveSelf());
    // Readied even while hidden.
    EXPECT_EQ(airStrike->number->GetText(), "x3");

    // The new level shows on the boosters once the load event is raised again.
    data.data.Level = 2;
    LoadLobby();
    EXPECT_TRUE(airStrike->GetGameObject().ActiveSelf());
    EXPECT_TRUE(specialRocket->GetGameObject().ActiveSelf());
    EXPECT_TRUE(airStrike->rewardIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(airStrike->number->GetText(), "x3");
    EXPECT_EQ(specialRocket->number->GetText(), "x1");
    EXPECT_TRUE(Interactable(*airStrike));
}

TEST_F(LobbyScreenTest, the_screen_opens_with_the_lobby_closes_for_a_battle_and_the_arrows_step_the_page) {
    BuildAtLevel(2);
    std::vector<int> steps;
    screen->OnArrowClick().Subscribe(*screen, [&](int step) { steps.push_back(step); });
    LoadLobby();
    Frames(10);
    EXPECT_TRUE(screen->IsOpen());
    levelEvents.OnSceneLoaded().Execute(SceneType::AirDroneScene);
    Frames(10);
    EXPECT_FALSE(screen->IsOpen());
    // The screen is closed by now, yet the arrows still report their steps: the first -1, the
    // second 1.
    screen->arrows[0]->Press();
    screen->arrows[1]->Press();
    EXPECT_THAT(steps, ElementsAre(-1, 1));
}

TEST_F(LobbyScreenTest, one_internet_check_two_seconds_after_start_decides_until_the_next_lobby_load) {
    application.SetInternetReachable(false);
    BuildAtLevel(2);
    // Before the first lobby load the booster cannot be pressed, whatever the connection.
    EXPECT_FALSE(Interactable(*airStrike));
    LoadLobby();
    EXPECT_TRUE(Interactable(*airStrike));
    // With the frame run in BuildAtLevel this makes 39 frames, or 1.95 s, just short of the check.
    // The next two frames reach 2.05 s, just past it.
    Frames(38);  // 1.95 s
    EXPECT_TRUE(Interactable(*airStrike));
    Frames(2);
    EXPECT_FALSE(screen->InternetConnection());
    EXPECT_FALSE(Interactable(*airStrike));
    EXPECT_FALSE(Interactable(*specialRocket));
    application.SetInternetReachable(true);
    // Five seconds back online change nothing, which shows that the check is not repeated.
    Frames(100);
    EXPECT_FALSE(Interactable(*airStrike));
    LoadLobby();
    EXPECT_TRUE(Interactable(*airStrike));
}

TEST_F(LobbyScreenTest,
       a_booster_click_asks_for_an_ad_locks_its_button_while_shown_and_adds_a_charge_when_earned) {
    BuildAtLevel(2);
    LoadLobby();
    ads.ready = true;
    journal.clear();

    specialRocket->btn->Press();
    EXPECT_THAT(journal, ElementsAre("ads: available? yes", "ads: show Rw_kamikaze_lobby"));
    ads.Start();
    // Only the button whose ad is showing is locked; the other one stays pressable.
    EXPECT_FALSE(Interactable(*specialRocket));
    EXPECT_TRUE(Interactable(*airStrike));
    ads.Close(true);
    EXPECT_TRUE(Interactable(*specialRocket));
    EXPECT_EQ(Charges(DroneWeaponType::SpecialRocket), 2);
    EXPECT_EQ(specialRocket->number->GetText(), "x2");
    // An earned ad adds exactly one line, the save, and raises the charges from 1 to 2.
    EXPECT_THAT(journal, ElementsAre("ads: available? yes", "ads: show Rw_kamikaze_lobby", "data: save"));

    ads.ready = true;
    journal.clear();
    airStrike->btn->Press();
    EXPECT_THAT(journal, ElementsAre("ads: available? yes", "ads: show Rw_airstrike_lobby"));
    ads.Start();
    ads.Close(false);
    EXPECT_TRUE(Interactable(*airStrike));
    EXPECT_EQ(Charges(DroneWeaponType::ArtilleryStrike), 3);
    // Still the two ad calls alone: a canceled ad saves nothing.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(LobbyScreenTest, a_booster_does_nothing_without_an_ad_and_one_ad_never_pays_two_boosters) {
    BuildAtLevel(2);
    LoadLobby();
    journal.clear();
    airStrike->btn->Press();
    EXPECT_THAT(journal, ElementsAre("ads: available? no"));

    ads.ready = true;
    airStrike->btn->Press();
    ads.Start();
    // While that ad shows, the other booster is refused before it waits for any close.
    specialRocket->btn->Press();
    // The close pays the strike, 3 to 4. Had the rocket's click been left waiting for a close, its
    // charge would have risen to 2 as well.
    ads.Close(true);
    Frames(1);
    EXPECT_EQ(Charges(DroneWeaponType::ArtilleryStrike), 4);
    EXPECT_EQ(Charges(DroneWeaponType::SpecialRocket), 1);
    EXPECT_EQ(specialRocket->number->GetText(), "x1");
}

TEST_F(LobbyScreenTest, a_weapon_without_saved_charges_keeps_its_booster_as_authored) {
    // Removes the last entry before the build, so the rocket's booster finds no charges when it is
    // set up. It then gets no listener and no ad icon, while the strike works as usual.
    data.data.SpecialWeapon.pop_back();
    BuildAtLevel(2);
    LoadLobby();
    EXPECT_FALSE(specialRocket->rewardIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(specialRocket->btn->OnClick().ListenerCount(), 0u);
    EXPECT_TRUE(Interactable(*airStrike));
}

TEST_F(LobbyScreenTest, a_warning_fades_to_full_opacity_stands_and_fades_out_and_a_new_one_restarts_it) {
    BuildAtLevel(1);
    const engine::Text& label = *screen->failPurchaseText;
    screen->ShowWarning("not ready", zone.GetTransform());
    EXPECT_EQ(label.GetText(), "not ready");
    EXPECT_FLOAT_EQ(label.Alpha(), 0.0f);
    const engine::Vector2 placed = label.GetRectTransform().AnchoredPosition();
    // Twenty frames are 1 s, when the text is fully opaque. Ten more make 1.5 s, part of the way
    // through the fade out.
    Frames(20);
    EXPECT_NEAR(label.Alpha(), 1.0f, 1e-4f);
    Frames(10);
    EXPECT_GT(label.Alpha(), 0.0f);
    EXPECT_LT(label.Alpha(), 1.0f);

    // Within the two seconds: a new text, a new place, and the timing from the start.
    screen->ShowWarning("not enough money", cameraObject.GetTransform());
    EXPECT_EQ(label.GetText(), "not enough money");
    EXPECT_FLOAT_EQ(label.Alpha(), 0.0f);
    EXPECT_NE(label.GetRectTransform().AnchoredPosition().y, placed.y);
    // Timed from the second call: opaque at 1 s and gone by 41 frames, 2.05 s. Had the first fade
    // kept running, the text would be gone well before this point.
    Frames(20);
    EXPECT_NEAR(label.Alpha(), 1.0f, 1e-4f);
    Frames(21);
    EXPECT_NEAR(label.Alpha(), 0.0f, 1e-4f);
}

class MoneyPanelTest : public LobbyFixture {
protected:
    // The screen stays inactive until the panel and its label are in place, so that nothing starts
    // on a half-built hierarchy.
    void SetUp() override {
        Build();
        engine::GameObject& screenObject = world.GetSceneManager().StartScene().CreateRoot("Win");
        screenObject.SetActive(false);
        screenObject.AddComponent<engine::CanvasGroup>();
        owner = &screenObject.AddComponent<UI::UIScreen>();
        engine::GameObject& panelObject = screenObject.CreateChild("Money");
        money = &Wake(panelObject.AddComponent<UI::MoneyPanel>());
        label = &panelObject.CreateChild("Label").AddComponent<engine::Text>();
        screenObject.SetActive(true);
        Frames(1);
    }

    UI::UIScreen* owner = nullptr;
    UI::MoneyPanel* money = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(MoneyPanelTest, shows_the_sum_at_once_when_its_screen_opens_and_counts_to_a_new_sum_over_a_second) {
    data.data.Money = 1000;
    owner->Open();
    EXPECT_EQ(label->GetText(), "1000");

    data.SetMoney(700);
    Frames(10);
    const int halfWay = std::stoi(label->GetText());
    EXPECT_GT(halfWay, 700);
    EXPECT_LT(halfWay, 1000);
    // The settled sum stays at 1000 while the label is already moving, and becomes 700 only when
    // the count ends at 21 frames, 1.05 s.
    EXPECT_EQ(money->CurrentMoney(), 1000);
    Frames(11);
    EXPECT_EQ(label->GetText(), "700");
    EXPECT_EQ(money->CurrentMoney(), 700);
}

TEST_F(MoneyPanelTest, a_count_stopped_early_starts_the_next_from_the_last_settled_sum) {
    data.data.Money = 100;
    owner->Open();
    data.SetMoney(500);
    Frames(5);
    data.SetMoney(900);
    Frames(1);
    // The second count starts again from 100, the last settled sum. One frame in, it is still
    // below 500; a count starting at the abandoned target of 500 could not be.
    EXPECT_LT(std::stoi(label->GetText()), 500);
    Frames(20);
    EXPECT_EQ(label->GetText(), "900");
}

// Near the int limit neighbouring floats are 128 apart, so a float would turn 2147483647 into
// 2147483648. The labels are parsed as long long so that such an overshoot would fail the
// comparison instead of throwing.
TEST_F(MoneyPanelTest, counts_in_double_so_the_largest_sums_read_right_throughout) {
    data.data.Money = 2147483000;
    owner->Open();
    data.SetMoney(2147483647);
    long long last = 2147483000;
    for (int frame = 0; frame < 21; ++frame) {
        Frames(1);
        const long long shown = std::stoll(label->GetText());
        // The shown sum may stand still for a frame but must not step back.
        EXPECT_GE(shown, last);
        EXPECT_LE(shown, 2147483647LL);
        last = shown;
    }
    EXPECT_EQ(label->GetText(), "2147483647");
}

TEST(MoneyPanelFormat, rounds_to_a_whole_number_half_away_from_zero) {
    EXPECT_EQ(UI::MoneyPanel::FormatWhole(699.5), "700");
    EXPECT_EQ(UI::MoneyPanel::FormatWhole(699.49), "699");
    // The half goes away from zero; rounding half to even would give -2.
    EXPECT_EQ(UI::MoneyPanel::FormatWhole(-2.5), "-3");
    EXPECT_EQ(UI::MoneyPanel::FormatWhole(2147483647.0), "2147483647");
}

}  // namespace
}  // namespace Game::Lobby::Testing
