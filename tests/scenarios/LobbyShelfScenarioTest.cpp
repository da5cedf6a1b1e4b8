#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "lobby/shelf/ContactItem.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using LobbyShelf = ScenarioFixture;

// The real lobby content: the shelf filled with the drone catalogue, a scripted finger dragging the
// first drone from its shelf place onto the drop zone through the event system and the physics ray.
TEST_F(LobbyShelf, a_scripted_drag_of_a_shelf_item_onto_the_drop_zone_chooses_it_and_puts_it_back) {
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    world.Step(10);
    auto& panel = ScopeOf(*game, "LobbyTech")->Resolve<Scripts::Lobby::ContactItemsPanel>();
    ASSERT_EQ(panel.Pages().size(), 2u);
    Scripts::Lobby::ContactItem& first = *panel.Pages()[0].Items()[0];
    ASSERT_EQ(first.GetGameObject().Name(), "Item0");
    const engine::Vector3 rest = first.ViewRoot().LocalPosition();
    std::vector<int> chosen;
    const engine::DisposablePtr listening = panel.OnChoose().Subscribe([&](int id) { chosen.push_back(id); });

    const std::uint64_t at = world.GetTime().FrameCount() + 2;
    game->GetInput().AddSource(engine::ScriptedInputSource::FromText(
        "{\"frame\": " + std::to_string(at) +
            ", \"drag\": {\"from\": \"Shelf/Item0\", \"to\": \"DropZone\", \"frames\": 20}}\n",
        "drag.jsonl"));
    world.Step(12);
    EXPECT_TRUE(first.IsDragging());
    world.Step(20);

    listening->Dispose();
    EXPECT_THAT(chosen, ::testing::ElementsAre(0)) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(first.IsDragging());
    EXPECT_NEAR((first.ViewRoot().LocalPosition() - rest).Magnitude(), 0.0f, 1e-5f);
    EXPECT_TRUE(first.IsSpinning());
}

}  // namespace
}  // namespace Game::Scenarios::Testing
