/*
 * Follows a shelf item from its look to its purchase: how level, price and ownership decide its
 * view and card, how a drag moves it and ends, and how a drop leads to buying, to an ad or to
 * being chosen. Tests set the player data and add catalogue entries, build the stage, put items on
 * the panel and fetch them by page and slot. A shared journal records side effects in order, so
 * tests that compare it whole clear it just before the step they check. Ads are moved by hand
 * through loading, starting and closing, and Frames passes time where a result needs it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "tests/lobby/LobbyFixture.h"

namespace Game::Lobby::Testing {
namespace {

using ::testing::ElementsAre;

// The view root's turn about the vertical axis, in degrees within [0, 360).
float Yaw(const ContactItem& item) {
    const engine::Vector3 forward =
        item.GetGameObject().GetChild(0).GetTransform().LocalRotation() * engine::Vector3::forward;
    // atan2(x, z) measures from the forward axis towards x and gives -180 to 180 degrees. A view
    // facing minus x comes out as -90, which the next line turns into 270.
    float degrees = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// An unset reference counts as not shown. Only the part's own active flag is read, so a part under
// a hidden parent still counts as shown.
bool Shown(const engine::Ref<engine::GameObject>& part) {
    return part && part->ActiveSelf();
}
bool Shown(const engine::Ref<engine::Text>& part) {
    return part && part->GetGameObject().ActiveSelf();
}
bool Shown(const engine::Ref<engine::Button>& part) {
    return part && part->GetGameObject().ActiveSelf();
}

using ShelfItems = LobbyFixture;

// With the player at level 4.
struct ViewCase {
    // Becomes the suffix of the generated test's name, so it must be unique and use only letters,
    // digits and underscores.
    const char* name;
    int levelToOpen;
    int cost;
    bool isReward;
    // model, greyed, padlock
    const char* look;
    bool usable;
    // The purchase flag expected in the saved data. It is separate from `usable`: a free drone is
    // owned even while its level is locked, and an open paid one is usable before it is bought.
    bool owned;
    bool spins;
};

// TEST_P needs a fixture that also carries the parameter, so the shared fixture is combined with
// the parameter interface here.
class ShelfItemView : public LobbyFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ShelfItemView, shows_usable_locked_or_greyed_by_level_and_price) {
    const ViewCase& c = GetParam();
    data.data.Level = 4;
    data.data.Money = 1000;
    AddDrone(c.levelToOpen, c.cost, c.isReward);
    Build();
    AddDrones();
    Frames(1);
    ContactItem& item = ItemAt(0, 0);

    ASSERT_NE(item.CurrentView(), nullptr);
    const std::string view = item.CurrentView()->Name();
    // The padlock is a view of its own and is known by its name. A greyed item keeps its view and
    // gains a disabled copy, so the presence of that copy tells greyed from plain.
    const std::string look = view == "Padlock"                ? "padlock"
                             : item.DisabledView() != nullptr ? "greyed"
                                                              : "model";
    EXPECT_EQ(look, c.look);
    EXPECT_EQ(item.isAvailableToUse, c.usable);
    EXPECT_EQ(data.data.GetDroneItemData(0)->IsPurchased, c.owned);
    const float before = Yaw(item);
    // 20 frames are one second, in which a spinning item turns 360 / 6 = 60 degrees, far above the
    // threshold of 1. The comparison also holds across the wrap: from 350 to 50 the difference is
    // 300.
    Frames(20);
    EXPECT_EQ(std::abs(Yaw(item) - before) > 1.0f, c.spins)
        << "turned from " << before << " to " << Yaw(item);
}

// An item opening at 4 is open for a player at level 4, so the limit is inclusive. Among locked
// items, only the free one becomes a padlock and stands still; paid and rewarded ones are greyed
// and keep turning.
INSTANTIATE_TEST_SUITE_P(
    Table, ShelfItemView,
    ::testing::Values(ViewCase{"free_open", 4, 0, false, "model", true, true, true},
                      ViewCase{"free_locked", 6, 0, false, "padlock", false, true, false},
                      ViewCase{"paid_locked", 6, 300, false, "greyed", false, false, true},
                      ViewCase{"rewarded_locked", 6, 0, true, "greyed", false, false, true},
                      ViewCase{"paid_open", 3, 300, false, "model", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShelfItems,
       a_greyed_item_hides_its_view_behind_a_copy_in_the_disabled_material_with_particles_stopped) {
    data.data.Level = 4;
    // Opens at 6 for a player at 4 and has a price, which is the combination that gives a greyed
    // view.
    AddDrone(6, 300, false);
    Build();
    AddDrones();
    ContactItem& item = ItemAt(0, 0);

    ASSERT_NE(item.DisabledView(), nullptr);
    EXPECT_FALSE(item.CurrentView()->ActiveSelf());
    for (auto* renderer : item.DisabledView()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        ASSERT_EQ(renderer->SharedMaterials().size(), 1u);
        EXPECT_EQ(renderer->SharedMaterials()[0], grey);
    }
    for (auto* particles : item.DisabledView()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        EXPECT_FALSE(particles->IsEmitting());
    }
    // The card shows the level lock of a priced item.
    EXPECT_FALSE(Shown(item.canvas->lockItem));
    EXPECT_TRUE(Shown(item.canvas->lockRewardPanel));
    // The lock text prints levelToOpen as it is, so 6 gives "6 lvl".
    EXPECT_EQ(item.canvas->lockRewardLvlLbl->GetText(), "6 lvl");

    // Enabling undoes the greying: the original view is shown again and the disabled copy is gone
    // after a frame.
    item.EnableItem();
    Frames(1);
    EXPECT_EQ(item.DisabledView(), nullptr);
    EXPECT_TRUE(item.CurrentView()->ActiveSelf());
}

TEST_F(ShelfItems, cards_show_level_price_button_and_reward_counters) {
    data.data.Level = 4;
    data.data.Money = 100;
    AddDrone(0, 0, false);           // free: level shown, no button
    AddDrone(2, 300, false);         // paid, short of money
    AddDrone(2, 0, true, false, 1);  // rewarded after one ad
    AddDrone(8, 0, true);            // rewarded and locked
    Build();
    AddDrones();
    AddGun(0, 0, true);
    // Empties the shelf so that the gun lands on page 0, slot 0. The drones are put back the same
    // way further down.
    panel->Clear();
    Frames(1);
    panel->AddMachineGunItem(0, {}, {5, 5, 5}, {-45, 0, 0}, {0, 0.5f, -0.5f}, {{-0.1f, 0, 0}, {0.1f, 0, 0}},
                             {}, {}, ads.OnVideoAdsWatch().AsObservable());
    const UI::ContactItemCanvas& gun = *ItemAt(0, 0).canvas;
    EXPECT_TRUE(Shown(gun.numberOfRewards));
    // No ad has been seen and this gun needs one, while the rewarded drone below needs two and has
    // seen one, hence "1/2".
    EXPECT_EQ(gun.numberOfRewards->GetText(), "0/1");
    EXPECT_EQ(ItemAt(0, 0).CurrentView()->Name(), "RocketView");
    // As many children as there are vectors in the two-entry list passed to AddMachineGunItem.
    EXPECT_EQ(ItemAt(0, 0).CurrentView()->ChildCount(), 2u);

    panel->Clear();
    AddDrones();
    const UI::ContactItemCanvas& free = *ItemAt(0, 0).canvas;
    EXPECT_TRUE(Shown(free.lvlLbl));
    // The card counts levels from 1, so a drone opening at level 0 reads "level 1".
    EXPECT_EQ(free.lvlLbl->GetText(), "level 1");
    EXPECT_FALSE(Shown(free.btn));

    const UI::ContactItemCanvas& paid = *ItemAt(0, 1).canvas;
    EXPECT_FALSE(Shown(paid.lvlLbl));
    EXPECT_EQ(paid.costLbl->GetText(), "300");
    // The button stays although the player has 100 and the price is 300; being short of money does
    // not hide it.
    EXPECT_TRUE(Shown(paid.btn));

    const UI::ContactItemCanvas& rewarded = *ItemAt(0, 2).canvas;
    EXPECT_TRUE(Shown(rewarded.btn));
    EXPECT_TRUE(rewarded.btn->Interactable());
    EXPECT_TRUE(Shown(rewarded.rewardIcon));
    EXPECT_FALSE(Shown(rewarded.costLbl));
    EXPECT_EQ(rewarded.numberOfRewards->GetText(), "1/2");

    const UI::ContactItemCanvas& locked = *ItemAt(0, 3).canvas;
    // Opens at 8 for a player at 4, so the lock panel takes the place of the button.
    EXPECT_FALSE(Shown(locked.btn));
    EXPECT_TRUE(Shown(locked.lockRewardPanel));
}

TEST_F(ShelfItems, the_ad_icons_follow_the_rewarded_ad_loading_and_closing) {
    AddDrone(0, 0, true);
    Build();
    AddDrones();
    const UI::ContactItemCanvas& card = *ItemAt(0, 0).canvas;
    // Joins the names of the icons on show, so both at once ("loadingloaded") or neither ("")
    // fails the comparison just as the wrong one does.
    const auto icons = [&] {
        return std::string(Shown(card.rewardLoadingIcon) ? "loading" : "") +
               (Shown(card.rewardLoadedIcon) ? "loaded" : "");
    };
    EXPECT_EQ(icons(), "loading");
    ads.Load();
    EXPECT_EQ(icons(), "loaded");
    ads.ShowReward("x");
    ads.Start();
    // Closing uses the ad up even when it was not watched to the end, so the card goes back to
    // loading until the next Load.
    ads.Close(false);
    EXPECT_EQ(icons(), "loading");
}

TEST_F(ShelfItems, a_drag_that_misses_the_zone_floats_along_the_ray_and_returns_with_one_drag_end_false) {
    AddDrone(0, 0, false);
    Build();
    AddDrones();
    Frames(1);
    ContactItem& item = ItemAt(0, 0);
    // Collects each drag end with its drop flag, so one check covers both how often the event came
    // and with what value.
    std::vector<bool> ends;
    item.DragEnd().Subscribe(item, [&](bool dropped) { ends.push_back(dropped); });
    const engine::Vector3 rest = item.ViewRoot().LocalPosition();

    item.OnBeginDrag(PointerAt({3.0f, 3.0f, 0.0f}));
    // The collider is off and the spin paused for the length of the drag. Both have to be restored
    // at its end, as the last two checks require.
    EXPECT_FALSE(item.GetComponent<engine::Collider>()->Enabled());
    EXPECT_FALSE(item.IsSpinning());
    item.OnDrag(PointerAt({3.0f, 3.0f, 0.0f}));
    // Rebuilds the ray through the same screen point as the pointer, to work out where the view
    // should float: 5 units along it.
    const engine::Ray ray =
        camera.ScreenPointToRay({ScreenOf({3.0f, 3.0f, 0.0f}).x, ScreenOf({3.0f, 3.0f, 0.0f}).y});
    const engine::Vector3 floated = item.ViewRoot().Position();
    EXPECT_NEAR((floated - ray.GetPoint(5.0f)).Magnitude(), 0.0f, 1e-3f);

    item.OnEndDrag(PointerAt({3.0f, 3.0f, 0.0f}));
    EXPECT_THAT(ends, ElementsAre(false));
    EXPECT_THAT(journal, ::testing::Contains("drag end action"));
    // Compared in local space, since the view root returns to its place within the item.
    EXPECT_NEAR((item.ViewRoot().LocalPosition() - rest).Magnitude(), 0.0f, 1e-5f);
    EXPECT_TRUE(item.GetComponent<engine::Collider>()->Enabled());
    EXPECT_TRUE(item.IsSpinning());
}

TEST_F(ShelfItems, reaching_the_zone_ends_the_drag_at_once_with_a_drop_however_far_it_is) {
    AddDrone(0, 0, false);
    // Far beyond any camera's clip plane: the drag's ray has no length limit.
    zone.GetTransform().SetPosition({0.0f, 200.0f, 2000.0f});
    zone.GetTransform().SetLocalScale({100.0f, 100.0f, 100.0f});
    Build();
    AddDrones();
    Frames(1);
    ContactItem& item = ItemAt(0, 0);
    std::vector<bool> ends;
    item.DragEnd().Subscribe(item, [&](bool dropped) { ends.push_back(dropped); });
    journal.clear();

    item.OnBeginDrag(PointerAt({0.0f, 0.0f, 0.0f}));
    // The drop is reported from inside OnDrag, as soon as the pointer's ray meets the zone,
    // without waiting for the release.
    item.OnDrag(PointerAt(zone.GetTransform().Position()));
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_FALSE(item.IsDragging());
    // The drop of an owned item chooses it, and the drag-end action is only for drags without a drop.
    EXPECT_THAT(journal, ElementsAre("drag start action", "vibrate", "sound: drone"));

    // The pointer may still be held after the drop, so later drag and release events must not
    // report a second end.
    item.OnDrag(PointerAt(zone.GetTransform().Position()));
    item.OnEndDrag(PointerAt(zone.GetTransform().Position()));
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(ShelfItems, the_spin_keeps_one_turn_per_six_seconds_however_often_the_item_is_dragged) {
    AddDrone(0, 0, false);
    Build();
    AddDrones();
    Frames(1);
    ContactItem& item = ItemAt(0, 0);
    // Every drag pauses the spin and every release resumes it. A resume that added a turn on top
    // of an older one would speed the item up.
    for (int i = 0; i < 5; ++i) {
        item.OnBeginDrag(PointerAt({3.0f, 3.0f, 0.0f}));
        item.OnEndDrag(PointerAt({3.0f, 3.0f, 0.0f}));
    }
    const float start = Yaw(item);
    Frames(30);  // 1.5 s: a quarter turn
    float turned = Yaw(item) - start;
    // Undoes the wrap at 360: from 300 to 30 the difference is -270, and adding 360 gives the real
    // turn of 90.
    if (turned < 0.0f) turned += 360.0f;
    EXPECT_NEAR(turned, 90.0f, 1.0f);
}

TEST_F(ShelfItems, an_unusable_item_starts_and_ends_its_drag_but_does_not_move_or_run_the_stage_action) {
    data.data.Level = 1;
    // Free but opening at 3 for a player at level 1, so the item is locked.
    AddDrone(3, 0, false);
    Build();
    AddDrones();
    Frames(1);
    ContactItem& item = ItemAt(0, 0);
    std::vector<bool> ends;
    item.DragEnd().Subscribe(item, [&](bool dropped) { ends.push_back(dropped); });
    const engine::Vector3 rest = item.ViewRoot().Position();
    journal.clear();

    item.OnBeginDrag(PointerAt({0.0f, 0.0f, 0.0f}));
    // The pointer is on the zone, yet an unusable item neither moves nor drops. Its drag ends only
    // at OnEndDrag, with false.
    item.OnDrag(PointerAt(zone.GetTransform().Position()));
    EXPECT_NEAR((item.ViewRoot().Position() - rest).Magnitude(), 0.0f, 1e-5f);
    item.OnEndDrag(PointerAt(zone.GetTransform().Position()));

    EXPECT_THAT(ends, ElementsAre(false));
    // Only the start action is withheld; the end action still runs.
    EXPECT_THAT(journal, ElementsAre("drag end action"));
    EXPECT_EQ(screen->failPurchaseText->GetText(), "not ready");
    EXPECT_FALSE(item.IsSpinning());
}

struct DragStartCase {
    const char* name;
    int levelToOpen;
    int cost;
    bool isReward;
    bool adReady;
    const char* warning;
    // Whether the stage's start action runs. Being locked prevents it, while lacking money or an
    // ad only shows a warning.
    bool runsAction;
};

class DragStartChecks : public LobbyFixture, public ::testing::WithParamInterface<DragStartCase> {};

TEST_P(DragStartChecks, run_at_the_drag_start_with_the_first_warning_that_applies) {
    const DragStartCase& c = GetParam();
    data.data.Level = 3;
    data.data.Money = 100;
    ads.ready = c.adReady;
    AddDrone(c.levelToOpen, c.cost, c.isReward);
    Build();
    AddDrones();
    Frames(1);
    journal.clear();
    ItemAt(0, 0).OnBeginDrag(PointerAt({0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(screen->failPurchaseText->GetText(), c.warning);
    // The action must be the first entry after the clear. The emptiness check comes first because
    // front() on an empty vector is undefined.
    EXPECT_EQ(!journal.empty() && journal.front() == "drag start action", c.runsAction);
}

// The locked row also costs 300 with only 100 in hand, yet expects "not ready", so the level check
// comes before the money check. The affordable row has no ad loaded and expects no warning,
// because ads matter only for rewarded items.
INSTANTIATE_TEST_SUITE_P(
    Table, DragStartChecks,
    ::testing::Values(DragStartCase{"locked", 5, 300, false, true, "not ready", false},
                      DragStartCase{"rewarded_loading", 1, 0, true, false, "no ads to show", true},
                      DragStartCase{"paid_short", 1, 300, false, true, "not enough money", true},
                      DragStartCase{"affordable", 1, 50, false, false, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShelfItems, a_paid_drop_with_money_is_bought_first_then_chosen_and_its_confetti_goes_when_it_ends) {
    // Enough for the drone at 300 but not for the one at 900.
    data.data.Money = 500;
    AddDrone(0, 300, false);
    AddDrone(0, 900, false);
    Build();
    AddDrones();
    Frames(1);
    std::vector<int> chosen;
    panel->OnChoose().Subscribe(*panel, [&](int id) {
        chosen.push_back(id);
        // Notes the money at the moment of choice. Reading 500 - 300 = 200 proves that the
        // purchase was complete before the choice was announced.
        journal.push_back("choose " + std::to_string(id) + " with " + std::to_string(data.data.Money));
    });
    journal.clear();

    // EndDrag(true) reports a drop directly, without moving a pointer over the zone.
    ItemAt(0, 1).EndDrag(true);  // short of money: nothing
    ItemAt(0, 0).EndDrag(true);
    EXPECT_THAT(chosen, ElementsAre(0));
    EXPECT_THAT(journal, ElementsAre("buy 0", "data: buy drone 0", "data: save", "vibrate", "sound: drone",
                                     "choose 0 with 200"));
    EXPECT_FALSE(ItemAt(0, 0).canvas->btn->GetGameObject().ActiveSelf());

    // Counts objects by name among the scene's roots, where the effect is placed. One is expected
    // after two drops, since the drop without enough money makes none.
    const auto confetti = [this] {
        int count = 0;
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots())
            count += root->Name() == "Confetti";
        return count;
    };
    EXPECT_EQ(confetti(), 1);
    Frames(20);
    EXPECT_EQ(confetti(), 0);
}

TEST_F(ShelfItems, a_paid_drop_whose_purchase_is_refused_is_not_chosen) {
    data.data.Money = 500;
    AddDrone(0, 300, false);
    Build();
    std::vector<int> chosen;
    panel->OnChoose().Subscribe(*panel, [&](int id) { chosen.push_back(id); });
    // A buy action that records nothing, as when the saved-data service refuses the purchase.
    panel->AddDroneItem(
        0, [this] { journal.push_back("buy refused"); }, {1, 1, 1}, {1, 1, 1}, {}, {}, {},
        ads.OnVideoAdsWatch().AsObservable());
    Frames(1);
    journal.clear();

    // The money suffices, so the buy action runs, but the saved data still says not owned. The
    // choice depends on that record and not on the action having been called.
    ItemAt(0, 0).EndDrag(true);
    EXPECT_THAT(journal, ElementsAre("buy refused"));
    EXPECT_TRUE(chosen.empty());
    // Still on the card, because the item remains unowned and can be tried again.
    EXPECT_TRUE(ItemAt(0, 0).canvas->btn->GetGameObject().ActiveSelf());
}

TEST_F(ShelfItems, a_rewarded_drop_waits_for_the_watched_ad_and_chooses_only_once_owned) {
    ads.ready = true;
    AddDrone(0, 0, true);
    Build();
    std::vector<int> chosen;
    panel->OnChoose().Subscribe(*panel, [&](int id) { chosen.push_back(id); });
    // The buy action of the lobby flow: two watched ads unlock a drone.
    panel->AddDroneItem(
        0,
        [this] {
            ads.ShowReward("Rw_Drone_0",
                           [this] {
                               auto& entry = *data.data.GetDroneItemData(0);
                               entry.SeenCountAds += 1;
                               // The first watched ad makes the count 1 and leaves the drone
                               // unowned; the second makes it 2 and unlocks it.
                               entry.IsPurchased = entry.SeenCountAds >= 2;
                           },
                           {});
        },
        {1, 1, 1}, {1, 1, 1}, {}, {}, {}, ads.OnVideoAdsWatch().AsObservable());
    Frames(1);
    ContactItem& item = ItemAt(0, 0);

    item.EndDrag(true);
    ads.Start();
    ads.Close(true);
    EXPECT_TRUE(chosen.empty());
    // The result of a closed ad is handled a frame later, so the check is repeated after a frame
    // to show that one ad of two is not enough.
    Frames(1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(item.canvas->numberOfRewards->GetText(), "1/2");

    // The previous ad was used up, so another must load before the next attempt.
    ads.Load();
    // The button starts the same buy action as a drop on the zone.
    item.canvas->btn->Press();
    ads.Start();
    ads.Close(false);  // canceled: nothing counted or chosen
    Frames(1);
    EXPECT_TRUE(chosen.empty());

    ads.Load();
    item.EndDrag(true);
    ads.Start();
    ads.Close(true);
    // The drone is owned by now, but the choice comes only with the next frame.
    EXPECT_TRUE(chosen.empty());
    Frames(1);
    EXPECT_THAT(chosen, ElementsAre(0));
}

}  // namespace
}  // namespace Game::Lobby::Testing
