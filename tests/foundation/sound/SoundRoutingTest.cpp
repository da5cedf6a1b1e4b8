/*
 * Checks the routing report that compares configured sounds with a sound bank held in memory. The
 * first test shows that the fixture's pair gives no issue, so the messages in the second come only
 * from the changes made there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sound/SoundRouting.h"
#include "tests/foundation/sound/SoundFixture.h"

namespace Game::Scripts::Infrastructure {
namespace {

TEST(SoundRouting, content_that_routes_every_sound_has_no_issue) {
    EXPECT_TRUE(
        SoundRoutingIssues(Testing::NamedSounds(), Testing::RoutedBank(), "configs/sound.json").empty());
}

TEST(SoundRouting, names_sounds_without_a_group_and_sounds_on_the_wrong_bus) {
    engine::SoundBank bank = Testing::RoutedBank();
    // Two faults are planted: one configured sound loses its group, and another keeps its group
    // but moves to a different bus. The second matters because StopBus works by bus name and
    // wouldn't reach it.
    std::erase_if(bank.groups, [](const engine::SoundGroup& g) { return g.name == "droneComing"; });
    for (engine::SoundGroup& group : bank.groups) {
        if (group.name == "droneKamikadzeMovement") group.bus = "Effects";
    }
    Configs::SoundConfig config = Testing::NamedSounds();
    config.lobbyRocketChoose = {};  // unset sounds play nothing and need no group

    std::vector<std::string> messages;
    for (const engine::ContentIssue& issue : SoundRoutingIssues(config, bank, "configs/sound.json")) {
        messages.push_back(issue.Message());
    }
    // Exactly two messages, in this order; the unset rocket sound must add none.
    const std::vector<std::string> expected{
        "configs/sound.json: droneComing: no sound group is named \"droneComing\"",
        "configs/sound.json: droneKamikadzeMovement: the sound group \"droneKamikadzeMovement\" plays on the "
        "bus "
        "\"Effects\"; it must play on \"KamikadzeDrone\", which is stopped by name"};
    EXPECT_EQ(messages, expected);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
