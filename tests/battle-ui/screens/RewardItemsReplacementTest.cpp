/*
 * Checks what happens when the reward screen is asked for a new sequence while another is still
 * running. Sequences are built from in-memory templates, and their end actions write to the
 * journal, so a test sees which sequence ended, in what order and how often. A request with items
 * replaces the running sequence, while a request with nothing to show ends by itself and disturbs
 * nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/configs/DronesConfig.h"
#include "tests/foundation/scenes/RecordOnlyPlayerData.h"
#include "tests/foundation/screens/ScreenFixture.h"

namespace Game::UI {
namespace {

using Testing::Journal;

// Puts the template straight into the handle, beside a path made from the name: "window" gives
// templates/test/window.json.
engine::TemplateHandle Handle(const std::string& name, engine::ObjectTemplate::Fill fill) {
    engine::TemplateHandle handle;
    handle.path = "templates/test/" + name + ".json";
    handle.asset = std::make_shared<engine::ObjectTemplate>(name, std::move(fill));
    return handle;
}

// The unlock windows over a bare preview, with a window template of a rectangle, a name and a Next.
class RewardItemsReplacement : public Testing::ScreenFixture {
protected:
    RewardItemsReplacement() {
        world.AddSystem<engine::CameraSystem>();
        preview = &world.GetSceneManager()
                       .StartScene()
                       .CreateRoot("Preview")
                       .AddComponent<Scripts::TextureObjectsRenderingController>();
        engine::GameObject& object = canvas.CreateChild("RewardItems");
        object.SetActive(false);
        object.AddComponent<engine::CanvasGroup>();
        screen = &object.AddComponent<RewardItemsScreen>();
        screen->Construct(playerData, *preview, drones);
        screen->MarkInjected();
        // The fill wires the two fields the helpers below rely on: PressNextWhenIn presses nextBtn
        // and ShownName reads name.
        screen->_rewardWindowPrefab = Handle("window", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& window = root.AddComponent<RewardWindow>();
            window.nextBtn = root.CreateChild("Next").AddComponent<engine::Button>();
            window.name = root.CreateChild("Name").AddComponent<engine::Text>();
        });
        object.SetActive(true);
        Frames(1);
    }

    RewardItem Item(const std::string& name) {
        return {Handle(name, [](engine::GameObject&) {}), name, 1.0f};
    }
    // The text is captured by value because the action can run many frames after this call has
    // returned.
    RewardItemsScreen::EndAction Ends(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    // Gives "none" both when there is no window and when the window has no name label.
    std::string ShownName() const {
        RewardWindow* window = screen->Window();
        return window != nullptr && window->name ? window->name->GetText() : "none";
    }
    // Slides the window in, presses its Next, and lets it slide out and pause.
    void PressNextWhenIn() {
        Frames(9);
        // A failed assertion leaves this helper before the window is dereferenced, but the calling
        // test goes on to its own checks.
        ASSERT_NE(screen->Window(), nullptr);
        screen->Window()->nextBtn->Press();
        Frames(10);
    }

    engine::LogCapture log;
    Scripts::Infrastructure::Testing::RecordOnlyPlayerData playerData;
    Configs::DronesConfig drones;
    Scripts::TextureObjectsRenderingController* preview = nullptr;
    RewardItemsScreen* screen = nullptr;
};

TEST_F(RewardItemsReplacement, a_new_sequence_stops_the_earlier_one_and_runs_its_end_action_first) {
    screen->ShowRewards({Item("Wasp"), Item("Hornet")}, Ends("first ended"), RewardItemsScreen::DronePreview);
    Frames(4);
    ASSERT_EQ(ShownName(), "Wasp");
    // Held as a Ref, so the test can ask later whether the window still exists.
    const engine::Ref<RewardWindow> earlier(screen->Window());

    // The journal is compared before any frame passes, so the replaced sequence's end action must
    // run inside this call. One frame later the old window is gone and the new item is showing.
    screen->ShowRewards({Item("Cannon")}, Ends("second ended"), RewardItemsScreen::MachineGunPreview);
    EXPECT_EQ(journal, (Journal{"first ended"}));
    Frames(1);
    EXPECT_EQ(earlier.Get(), nullptr);
    EXPECT_EQ(ShownName(), "Cannon");

    PressNextWhenIn();
    // The earlier sequence never comes back for its second item, nor ends twice.
    EXPECT_EQ(journal, (Journal{"first ended", "second ended"}));
    EXPECT_EQ(screen->Window(), nullptr);
    // Time for a leftover of the first sequence to surface, had its second item or end action
    // survived.
    Frames(40);
    EXPECT_EQ(journal, (Journal{"first ended", "second ended"}));
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
}

TEST_F(RewardItemsReplacement,
       a_request_with_nothing_to_show_ends_at_once_and_leaves_a_running_sequence_alone) {
    screen->ShowRewards({Item("Wasp")}, Ends("wasp ended"), RewardItemsScreen::DronePreview);
    Frames(2);
    // The drones config is as constructed, so nothing opens and the action runs inside the call,
    // ahead of the running sequence's own.
    screen->OpenDrones(Ends("nothing to open"));
    EXPECT_EQ(journal, (Journal{"nothing to open"}));
    EXPECT_EQ(ShownName(), "Wasp");
    PressNextWhenIn();
    EXPECT_EQ(journal, (Journal{"nothing to open", "wasp ended"}));
}

}  // namespace
}  // namespace Game::UI
