/*
 * Follows one load operation through the loading screen, from the request to the close.
 * StartCheckProgress opens the screen and shows the current progress at once; later values are
 * picked up as frames run. The tests change the operation by hand and read the slider and the
 * journal of screen events.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Slider.h"
#include "foundation/screens/LoadingScreen.h"
#include "tests/foundation/screens/ScreenFixture.h"

namespace Game::UI {
namespace {

using Testing::Journal;

class LoadingScreenTest : public Testing::ScreenFixture {
protected:
    // The members below are initialised before this body runs, so the screen already exists when
    // it gets its slider.
    LoadingScreenTest() {
        loading.progress = loading.GetGameObject().CreateChild("Progress").AddComponent<engine::Slider>();
        Record(loading);
    }

    LoadingScreen& loading = AddScreen<LoadingScreen>("Loading");
    engine::AsyncOperationPtr load = std::make_shared<engine::AsyncOperation>("Environment");
};

TEST_F(LoadingScreenTest, opens_at_the_request_follows_the_progress_every_frame_and_closes_once_done) {
    load->SetProgress(0.25f);
    loading.StartCheckProgress(load);
    EXPECT_EQ(journal, Journal{"OpenStart open=False input=False alpha=0"});
    EXPECT_EQ(loading.progress->Value(), 0.25f);

    load->SetProgress(0.5f);
    Frames(1);
    EXPECT_EQ(loading.progress->Value(), 0.5f);
    load->Complete();
    Frames(1);

    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal.back().starts_with("CloseStart")) << journal.back();
    // Completing the load closes the screen without moving the slider, which keeps the last
    // progress it was given.
    EXPECT_EQ(loading.progress->Value(), 0.5f);
}

// No frame runs here, so both events must come from the StartCheckProgress call itself.
TEST_F(LoadingScreenTest, a_load_already_done_opens_and_closes_the_screen_at_once) {
    load->Complete();
    loading.StartCheckProgress(load);

    const Journal expected{"OpenStart open=False input=False alpha=0",
                           "CloseStart open=False input=False alpha=0"};
    EXPECT_EQ(journal, expected);
}

}  // namespace
}  // namespace Game::UI
