/*
 * Tests the zoom button, the night view button and the night view that switches itself on during
 * night levels. Presses are checked through the commands in the journal, the sounds played and the
 * look of the controls. The automatic switch is started by the battle start and followed along
 * scaled time, with the level and the night flag set before the HUD starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::UI {
namespace {

using Testing::Journal;

class ZoomAndNightView : public Testing::HudFixture {
protected:
    // One digit per state object, in list order: the first belongs to the normal view and the
    // second to the zoomed one, so "10" is unzoomed and "01" zoomed.
    std::string ZoomStatesShown() const {
        std::string shown;
        for (const auto& state : hud->zoomStates) shown += state->ActiveSelf() ? "1" : "0";
        return shown;
    }
};

TEST_F(ZoomAndNightView, zoom_presses_alternate_on_and_off_with_their_sounds_and_states) {
    StartedHud();

    hud->zoomDefaultButton->Press();
    EXPECT_EQ(journal, Journal{"Zoom:1.0"});
    EXPECT_EQ(sounds.played, std::vector<std::string>{"zoomOn"});
    EXPECT_EQ(ZoomStatesShown(), "01");
    EXPECT_TRUE(hud->IsZoomed());

    // The same button undoes the zoom, sending 0.5 where the first press sent 1.0, and has a
    // separate sound for this direction.
    hud->zoomDefaultButton->Press();
    EXPECT_EQ(journal, (Journal{"Zoom:1.0", "Zoom:0.5"}));
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"zoomOn", "zoomOff"}));
    EXPECT_EQ(ZoomStatesShown(), "10");
    EXPECT_FALSE(hud->IsZoomed());
}

TEST_F(ZoomAndNightView, night_view_button_toggles_the_view_and_its_sprite_with_the_configured_sound) {
    StartedHud();

    hud->switchCameraColor->Press();
    EXPECT_EQ(SpriteOf(*hud->switchCameraColor), "night_view_on");
    hud->switchCameraColor->Press();
    EXPECT_EQ(SpriteOf(*hud->switchCameraColor), "night_view_off");

    EXPECT_EQ(journal, (Journal{"NightView", "NightView"}));
    // Unlike zoom, both directions send the same command and play the same sound, so just the
    // sprite tells on from off.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"nightVision", "nightVision"}));
}

struct AutomaticCase {
    const char* name;
    int level;
    bool night;
    bool switches;
};

class AutomaticNightView : public ZoomAndNightView, public ::testing::WithParamInterface<AutomaticCase> {};

TEST_P(AutomaticNightView,
       switches_on_night_levels_above_the_third_open_delay_plus_five_seconds_after_the_start) {
    const AutomaticCase& c = GetParam();
    data.record.Level = c.level;
    scenes.night = c.night;
    StartedHud();

    levelEvents.OnGameStart().Execute();
    // openDelay is 0.5 s: the switch is due 5.5 s after the start.
    Seconds(5.375);
    // The HUD opens four seconds after the start and adds weapon publications to the journal, so
    // NightView entries are counted and the journal as a whole is not compared.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "NightView"), 0);
    // 5.375 + 0.125 = 5.5 seconds, which is the opening delay of 0.5 plus five.
    Seconds(0.125);

    EXPECT_EQ(std::count(journal.begin(), journal.end(), "NightView"), c.switches ? 1 : 0);
    EXPECT_EQ(SpriteOf(*hud->switchCameraColor), c.switches ? "night_view_on" : "night_view_off");
    EXPECT_EQ(sounds.played,
              c.switches ? std::vector<std::string>{"nightVision"} : std::vector<std::string>{});
}

// Levels count from zero: 2 is the third mission and still excluded, 3 is the first that switches.
// The daytime row has the same level 3, so there the night flag alone decides.
INSTANTIATE_TEST_SUITE_P(Levels, AutomaticNightView,
                         ::testing::Values(AutomaticCase{"third_mission_at_night", 2, true, false},
                                           AutomaticCase{"fourth_mission_at_night", 3, true, true},
                                           AutomaticCase{"fourth_mission_by_day", 3, false, false},
                                           AutomaticCase{"a_late_mission_at_night", 12, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoomAndNightView, the_automatic_night_view_waits_on_scaled_time) {
    data.record.Level = 3;
    scenes.night = true;
    StartedHud();
    levelEvents.OnGameStart().Execute();

    // With the scale at zero, ten seconds pass without moving either timer: the HUD does not open
    // and the night view stays off.
    world.GetTime().SetTimeScale(0.0f);
    Seconds(10.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(hud->IsOpen());
    world.GetTime().SetTimeScale(1.0f);
    // The full 5.5 seconds are given again after the pause, since none of the paused time counted.
    Seconds(5.5);

    EXPECT_EQ(std::count(journal.begin(), journal.end(), "NightView"), 1);
}

}  // namespace
}  // namespace Game::UI
