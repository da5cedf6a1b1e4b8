/*
 * Boots into the first lobby, checks the progression strip and the tutorial hand with its
 * analytics event, then moves to a battle and checks that the strip has been emptied.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle-ui/waves/ProgressionCell.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scenes/ISceneController.h"
#include "lobby/progression/ProgressionCellsController.h"
#include "lobby/tutorial/LobbyTutorial.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using LobbyGuides = ScenarioFixture;

// The shipped catalogue's free drones open at levels 0, 3 and 7.
TEST_F(LobbyGuides, the_first_lobby_shows_the_way_to_the_next_free_drone_and_the_tutorial_hand) {
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::ObjectRegistry& registry = game->GetWorld().GetServices().GetRegistry();

    auto* strip = registry.FindObjectOfType<UI::ProgressionCellsController>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->missionNumber->GetText(), "level 1");
    // An ASSERT, because the cells are indexed right after it.
    ASSERT_EQ(strip->Cells().size(), 3u);
    EXPECT_EQ(strip->Cells()[0]->State(), UI::WaveCellState::Current);
    EXPECT_EQ(strip->Cells()[1]->State(), UI::WaveCellState::NotAvailable);

    // The lobby scene's components start in the frame after its load.
    game->GetWorld().Step();
    auto* tutorial = registry.FindObjectOfType<Scripts::Lobby::LobbyTutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->hand->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(tutorial->HandGliding());
    game->GetWorld().Step(5);
    // Searches the whole file, so other events may stand before or after this one, but the text
    // has to match exactly, down to the spaces and the order of the keys.
    EXPECT_NE(engine::testing::ReadWholeFile(DataDirectory() / "analytics.jsonl")
                  .find(R"({"event": "tutorial_start", "params": {"step": "lobby_drone"}})"),
              std::string::npos);

    // The battle takes the strip away.
    ApplicationScope(*game).Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300);
    game->GetWorld().Step();
    // Uses the strip pointer found in the lobby. The list and the children are checked separately,
    // since an empty list alone would not show that the cell objects have left the root.
    EXPECT_TRUE(strip->Cells().empty());
    EXPECT_EQ(strip->root->GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace Game::Scenarios::Testing
