/*
 * Compares what the state machine board lists with what it writes to the log. The board is
 * refreshed once in the lobby, where it must be empty, and then after each of 900 battle frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/debug/StateMachineBoard.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using StateMachinesLog = ScenarioFixture;

TEST_F(StateMachinesLog, lists_and_logs_the_battles_machines_as_the_headless_run_does) {
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    Brisko::Fsm::StateMachineBoard board(game->GetWorld().GetServices().GetRegistry(), true);
    board.Refresh();
    EXPECT_EQ(board.Count(), 0u) << "the lobby runs no machine";

    ApplicationScope(*game).Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle();
    for (int frame = 0; frame < 900; ++frame) {
        game->GetWorld().Step();
        board.Refresh();
    }

    ASSERT_GT(board.Count(), 0u) << ::testing::PrintToString(log.Lines());
    const auto rows = board.Rows();
    // A listed machine must have a named current state; an empty name means a row without a state.
    EXPECT_TRUE(
        std::all_of(rows.begin(), rows.end(), [](const auto& row) { return !row.stateCurrent.empty(); }));
    const auto lines = log.Lines();
    // Counts lines rather than occurrences, so a line holding the fragment twice adds one.
    const auto logged = [&](const std::string& fragment) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    };
    // Ties the three counts together: 5 starting lines and 8 changes must come with 13 machine
    // lines, so a machine line of neither form breaks the sum.
    EXPECT_EQ(logged("state machine '"), logged(": in ") + logged(" => "));
    EXPECT_GT(logged(" => "), 0) << "the soldiers' machines change state within 15 s of battle";
}

}  // namespace
}  // namespace Game::Scenarios::Testing
