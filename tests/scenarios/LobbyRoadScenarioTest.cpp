#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/scenes/ISceneController.h"
#include "lobby/model/PlayerDroneView.h"
#include "lobby/shelf/ContactItem.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> ScenesLoadedNow(engine::World& world) {
    std::vector<std::string> names;
    for (engine::Scene* scene : world.GetSceneManager().LoadedScenes()) names.push_back(scene->Name());
    return names;
}

class LobbyRoad : public ScenarioFixture {
protected:
    // A scripted finger drags the shelf's first item onto the drop zone, starting two frames from now.
    void DragFirstItemOntoTheZone(dronegame::GameWorld& game) {
        const std::uint64_t at = game.GetWorld().GetTime().FrameCount() + 2;
        game.GetInput().AddSource(engine::ScriptedInputSource::FromText(
            "{\"frame\": " + std::to_string(at) +
                ", \"drag\": {\"from\": \"Shelf/Item0\", \"to\": \"DropZone\", \"frames\": 20}}\n",
            "drag.jsonl"));
    }
};

// The real content from a fresh record: the three stages chosen by drags through the event system and
// the physics ray, then the battle of level 0, and a second visit to the lobby.
TEST_F(LobbyRoad, a_fresh_record_drags_a_drone_a_gun_and_a_rocket_onto_the_zone_and_reaches_level_0) {
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    world.Step(10);
    auto& panel = ScopeOf(*game, "LobbyTech")->Resolve<Scripts::Lobby::ContactItemsPanel>();
    auto& view = ScopeOf(*game, "LobbyTech")->Resolve<Scripts::Units::PlayerDroneView>();
    ASSERT_EQ(panel.Pages().size(), 2u);
    ASSERT_NE(view.View(), nullptr);
    std::vector<int> chosen;
    const engine::DisposablePtr listening = panel.OnChoose().Subscribe([&](int id) { chosen.push_back(id); });

    Scripts::Lobby::ContactItem& first = *panel.Pages()[0].Items()[0];
    DragFirstItemOntoTheZone(*game);
    world.Step(12);
    EXPECT_TRUE(first.IsDragging());
    world.Step(20);
    EXPECT_THAT(chosen, ElementsAre(0)) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(panel.Pages().empty());

    // 1.25 s later the guns are on the shelf, then the rockets.
    world.Step(80);
    ASSERT_FALSE(panel.Pages().empty());
    DragFirstItemOntoTheZone(*game);
    world.Step(40);
    EXPECT_THAT(chosen, ElementsAre(0, 0));
    world.Step(80);
    ASSERT_FALSE(panel.Pages().empty());
    DragFirstItemOntoTheZone(*game);
    world.Step(40);
    listening->Dispose();
    EXPECT_THAT(chosen, ElementsAre(0, 0, 0));

    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    EXPECT_THAT(ScenesLoadedNow(world), ElementsAre("Start", "Level01_Env", "Level01_Gameplay"));
    EXPECT_TRUE(log.Contains("Start: false"));
    EXPECT_TRUE(log.Contains("Delay: false"));
    const auto& record =
        ApplicationScope(*game).Resolve<Scripts::Infrastructure::IPlayerDataController>().Data();
    EXPECT_EQ(record.CurrentDroneID, 0);
    EXPECT_EQ(record.CurrentMachineGunID, 0);
    EXPECT_EQ(record.CurrentRocketID, 0);
    EXPECT_FALSE(record.MachineGunPurchaseStatuses.empty());
    EXPECT_FALSE(record.RocketPurchaseStatuses.empty());

    // No screen leads back from a battle yet; the scene flow's own road back opens a new visit.
    ApplicationScope(*game).Resolve<Scripts::Infrastructure::ISceneController>().MoveToLobby();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    world.Step(10);
    EXPECT_THAT(ScenesLoadedNow(world), ElementsAre("Start", "LobbyArt", "LobbyTech"));
    auto& again = ScopeOf(*game, "LobbyTech")->Resolve<Scripts::Lobby::ContactItemsPanel>();
    EXPECT_EQ(again.Pages().size(), 2u);
    EXPECT_NE(ScopeOf(*game, "LobbyTech")->Resolve<Scripts::Units::PlayerDroneView>().View(), nullptr);
}

}  // namespace
}  // namespace Game::Scenarios::Testing
