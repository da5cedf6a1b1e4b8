/*
 * Checks how a player's level becomes a range of progression cells and how the lobby strip shows
 * that range. The range is a plain function of the reward levels and the player's level, so a
 * table covers it without a world. For the strip, a fixture fills the drone catalogue and the
 * scene list, wires a controller to them and lets each test set the level and execute the
 * scene-loaded event. The controller builds its cells while that event runs, and the tests read
 * them back as states, markers, sizes and sprites. Content problems are checked through the
 * captured log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "battle-ui/waves/ProgressionCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/events/LevelEvents.h"
#include "lobby/progression/ProgressionCellsController.h"
#include "lobby/progression/ProgressionRange.h"
#include "tests/lobby/LobbyFakes.h"

namespace Game::UI {
namespace {

using Scripts::Infrastructure::SceneType;

// With rewards at {0, 5, 12} and level 3, the last reward reached is 0 and the one ahead is 5, so
// the range starts at 0, has 5 - 0 = 5 cells and points at index 1. Note that `next` is an index
// into the list, not a level. With nothing ahead, the count is 0 and `next` stays on the last
// entry, 2 in this list.
TEST(ProgressionRangeTest, ShowsTheLevelsFromTheLastFreeDroneToTheNext) {
    struct Case {
        const char* name;
        std::vector<int> rewardLevels;
        int level;
        int first;
        int cellCount;
        int next;
    };
    // The last row spans INT_MIN to INT_MAX, a distance that does not fit in an int. A plain
    // subtraction would overflow, so the expected count is the cap 1 << 30.
    const Case cases[] = {
        {"between the first two", {0, 5, 12}, 3, 0, 5, 1},
        {"on a free drone's level", {0, 5, 12}, 5, 5, 7, 2},
        {"just before the next", {0, 5, 12}, 11, 5, 7, 2},
        {"on the last free drone", {0, 5, 12}, 12, 12, 0, 2},
        {"beyond the last free drone", {0, 5, 12}, 40, 12, 0, 2},
        {"before the first free drone", {2, 6}, 0, 2, 0, 0},
        {"one free drone only", {0}, 3, 0, 0, 0},
        // Indexes are searched in list order: the highest one reached and the lowest one ahead.
        {"catalogue out of order", {5, 0}, 3, 0, 5, 0},
        {"levels far apart do not wrap", {INT_MIN, INT_MAX}, 0, INT_MIN, 1 << 30, 1},
    };
    for (const Case& c : cases) {
        const ProgressionRange range = ProgressionRange::For(c.rewardLevels, c.level);
        EXPECT_EQ(range.first, c.first) << c.name;
        EXPECT_EQ(range.cellCount, c.cellCount) << c.name;
        EXPECT_EQ(range.next, c.next) << c.name;
    }
    // An empty list has no reward to start from, so it is rejected with an exception instead of
    // giving an empty range.
    EXPECT_THROW(ProgressionRange::For({}, 0), std::invalid_argument);
}

// The asset is built in memory and put straight into the handle. The sprite's name is what the
// tests later read from an image to tell which drone a cell pictures.
engine::SpriteHandle SpriteNamed(const std::string& name) {
    engine::SpriteHandle handle;
    handle.path = "sprites/progression/" + name + ".json";
    handle.asset = std::make_shared<const engine::Sprite>(engine::Sprite{name, {40, 30}});
    return handle;
}

// A cell as the lobby's template builds it: three looks with images, a connector and a hidden attack
// marker.
engine::TemplateHandle TemplateOf(engine::ObjectTemplate::Fill fill) {
    engine::TemplateHandle handle;
    // The path is part of the expected log text in the test of a template without a
    // ProgressionCell, so the two must change together.
    handle.path = "templates/lobby/level_cell.json";
    handle.asset = std::make_shared<engine::ObjectTemplate>("LevelCell", std::move(fill));
    return handle;
}

engine::TemplateHandle CellTemplate() {
    return TemplateOf([](engine::GameObject& root) {
        // The sizes here, 70 for the cell and 60 for a look, differ from the 100 and 90 expected
        // later, so those checks pass only if the strip has resized them.
        root.AddComponent<engine::RectTransform>().SetSizeDelta({70.0f, 70.0f});
        auto& cell = root.AddComponent<ProgressionCell>();
        // The order fixes the indexes the tests use: cellStates[0] is Current, [1] is Done and [2]
        // is NotAvailable.
        for (const char* name : {"Current", "Done", "NotAvailable"}) {
            engine::GameObject& look = root.CreateChild(name);
            look.AddComponent<engine::RectTransform>().SetSizeDelta({60.0f, 60.0f});
            look.AddComponent<engine::Image>();
            cell.cellStates.emplace_back(look);
        }
        cell.line = root.CreateChild("Line");
        engine::GameObject& marker = root.CreateChild("AttackMarker");
        // Starts off centre, so that the later check for a marker at {0, 0} proves that the strip
        // moved it.
        marker.AddComponent<engine::RectTransform>().SetAnchoredPosition({7.0f, 7.0f});
        marker.SetActive(false);
        cell.attackCell = marker;
    });
}

// Holds one wired strip per test. The world owns the controller through its game object, while the
// catalogue, the scenes, the events and the player data are fixture members that a test may still
// alter before it raises the event.
class ProgressionStripTest : public ::testing::Test {
protected:
    ProgressionStripTest() {
        // Free drones at 0, 5 and 12; a paid one and a rewarded one between them are not free here.
        AddDrone(0, 0, false, "kestrel");
        AddDrone(2, 900, false, "falcon");
        AddDrone(3, 0, true, "condor");
        AddDrone(5, 0, false, "harrier");
        AddDrone(12, 0, false, "osprey");
        // Ten levels; 2, 4 and 6 are attack missions.
        for (int level = 0; level < 10; ++level) {
            Configs::EnvironmentSceneData scene;
            scene.sceneName = "Level" + std::to_string(level);
            // A scene's index in the list is its level, so the attack levels set here are matched
            // to cells by level number.
            scene.isAttack = level == 2 || level == 4 || level == 6;
            scenes.environmentLevels.push_back(scene);
        }
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("LevelStrip");
        // Kept inactive while components are added, so that the controller has its dependencies,
        // root, label and cell template in place before it becomes active.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        controller = &object.AddComponent<ProgressionCellsController>();
        controller->Construct(catalogue, levelEvents, data, scenes);
        controller->MarkInjected();
        engine::GameObject& cells = object.CreateChild("Cells");
        controller->root = cells.AddComponent<engine::RectTransform>();
        engine::GameObject& label = object.CreateChild("LevelNumber");
        label.AddComponent<engine::RectTransform>();
        controller->missionNumber = label.AddComponent<engine::Text>();
        controller->cellPrefab = CellTemplate();
        object.SetActive(true);
        world.Step();
    }

    void AddDrone(int levelToOpen, int cost, bool isReward, const std::string& sprite) {
        Configs::DroneData drone;
        // Taken before the push, so that each ID equals the drone's index in the list: 0 for the
        // first and 4 for the one at level 12.
        drone.ID = static_cast<int>(catalogue.dronesData.size());
        drone.levelToOpen = levelToOpen;
        drone.cost = cost;
        drone.isReward = isReward;
        drone.ProgressionSprite = SpriteNamed(sprite);
        catalogue.dronesData.push_back(drone);
    }

    void VisitLobbyAt(int level) {
        // The level has to be set before the event, because the strip is built from it during
        // Execute. That is also why tests can read the cells without stepping the world.
        data.data.Level = level;
        levelEvents.OnSceneLoaded().Execute(SceneType::Lobby);
    }

    std::vector<WaveCellState> States() const {
        std::vector<WaveCellState> states;
        for (const auto& cell : controller->Cells()) states.push_back(cell->State());
        return states;
    }
    std::vector<bool> AttackMarkers() const {
        std::vector<bool> shown;
        for (const auto& cell : controller->Cells()) shown.push_back(cell->attackCell->ActiveSelf());
        return shown;
    }
    // Uses at(), so a strip that is too short raises an exception in the test instead of reading
    // past the end.
    const ProgressionCell& Cell(std::size_t i) const { return *controller->Cells().at(i); }

    engine::LogCapture log;
    // Declared before `data`, which is constructed from it; members are initialised in declaration
    // order.
    Lobby::Testing::Journal journal;
    engine::World world;
    Configs::DronesConfig catalogue;
    Configs::SceneConfig scenes;
    Scripts::Infrastructure::LevelEvents levelEvents;
    Lobby::Testing::FakePlayerData data{journal};
    // Not owning: the component belongs to the object created in the constructor.
    ProgressionCellsController* controller = nullptr;
};

TEST_F(ProgressionStripTest, BetweenTwoFreeDronesShowsTheWayToTheNext) {
    VisitLobbyAt(3);

    using enum WaveCellState;
    // Five cells stand for levels 0 to 4. Levels 0 to 2 are Done and 3 is the player's. The last
    // cell is Current as well, although level 4 is still ahead, because it uses that look to
    // picture the next drone.
    EXPECT_EQ(States(), (std::vector<WaveCellState>{Done, Done, Done, Current, Current}));
    // Levels count from 0 and the label from 1, so level 3 reads "level 4".
    EXPECT_EQ(controller->missionNumber->GetText(), "level 4");
    EXPECT_EQ(Cell(3).GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta(),
              (engine::Vector2{100.0f, 100.0f}));
    // The last cell pictures the drone at level 5, enlarged and shifted, and has no connector.
    const auto& endLook = *Cell(4).cellStates[0];
    EXPECT_EQ(endLook.GetComponent<engine::Image>()->GetSprite().name, "harrier");
    EXPECT_EQ(endLook.GetTransform().LocalScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(endLook.GetComponent<engine::RectTransform>()->AnchoredPosition(),
              (engine::Vector2{60.0f, 0.0f}));
    EXPECT_FALSE(Cell(4).line->ActiveSelf());
    EXPECT_TRUE(Cell(3).line->ActiveSelf());
    // Levels 2 and 4 are attacks; the marker sits on the look the cell had open, centred.
    EXPECT_EQ(AttackMarkers(), (std::vector<bool>{false, false, true, false, true}));
    const auto& marker = *Cell(2).attackCell;
    // Cell 2 is behind the player, so its open look is Done, at index 1.
    EXPECT_EQ(marker.GetTransform().Parent(), &Cell(2).cellStates[1]->GetTransform());
    EXPECT_EQ(marker.GetComponent<engine::RectTransform>()->AnchoredPosition(),
              (engine::Vector2{0.0f, 0.0f}));
    // The new size also reaches looks that are not open: cell 2 shows Done, yet its NotAvailable
    // look has grown from 60 to 90.
    EXPECT_EQ(Cell(2).cellStates[2]->GetComponent<engine::RectTransform>()->SizeDelta(),
              (engine::Vector2{90.0f, 90.0f}));
}

TEST_F(ProgressionStripTest, OnAFreeDronesLevelStartsAtIt) {
    VisitLobbyAt(5);

    using enum WaveCellState;
    // The range runs from 5 up to 12, giving 12 - 5 = 7 cells for levels 5 to 11, with the player
    // on the first.
    EXPECT_EQ(States(), (std::vector<WaveCellState>{Current, NotAvailable, NotAvailable, NotAvailable,
                                                    NotAvailable, NotAvailable, Current}));
    // The last cell stands for level 11 but pictures the drone that opens at 12.
    EXPECT_EQ(Cell(6).cellStates[0]->GetComponent<engine::Image>()->GetSprite().name, "osprey");
    // Level 6 is an attack; levels 10 and 11 are not configured and get no marker.
    EXPECT_EQ(AttackMarkers(), (std::vector<bool>{false, true, false, false, false, false, false}));
}

TEST_F(ProgressionStripTest, ALevelWithNoWayAheadShowsOnlyTheLabel) {
    VisitLobbyAt(12);

    // Level 12 is the last free drone's, so the range has no cells. The label is still written.
    EXPECT_TRUE(controller->Cells().empty());
    EXPECT_EQ(controller->missionNumber->GetText(), "level 13");
}

TEST_F(ProgressionStripTest, APlayerBeyondTheConfiguredLevelsGetsNoAttackMarkers) {
    // Leaves scenes for levels 0 to 2 only, while the strip at level 7 covers 5 to 11. Every
    // cell's level is then beyond the list, and the marker lookup has to cope with that.
    scenes.environmentLevels.resize(3);
    VisitLobbyAt(7);

    ASSERT_EQ(controller->Cells().size(), 7u);
    EXPECT_EQ(AttackMarkers(), std::vector<bool>(7, false));
}

TEST_F(ProgressionStripTest, LeavingForABattleRemovesTheStripAndTheNextVisitBuildsAFreshOne) {
    VisitLobbyAt(3);
    // A copy of the references, so that the old cells can still be checked once the controller has
    // emptied its own list.
    const std::vector<engine::Ref<ProgressionCell>> first = controller->Cells();
    levelEvents.OnSceneLoaded().Execute(SceneType::AirDroneScene);
    world.Step();

    EXPECT_TRUE(controller->Cells().empty());
    // A reference tests false once its object is destroyed, so this shows the cells are gone and
    // not merely forgotten.
    for (const auto& cell : first) EXPECT_FALSE(cell);
    EXPECT_EQ(controller->root->GetTransform().ChildCount(), 0u);

    VisitLobbyAt(4);
    using enum WaveCellState;
    // At level 4 the player's cell and the last cell are the same one, so Current appears once.
    EXPECT_EQ(States(), (std::vector<WaveCellState>{Done, Done, Done, Done, Current}));
}

TEST_F(ProgressionStripTest, ALobbyLoadedAgainReplacesItsStrip) {
    VisitLobbyAt(3);
    // No other scene comes in between, so the second load itself has to remove the first strip.
    // Otherwise the root would hold 5 + 7 = 12 children.
    VisitLobbyAt(5);
    world.Step();

    EXPECT_EQ(controller->Cells().size(), 7u);
    EXPECT_EQ(controller->root->GetTransform().ChildCount(), 7u);
}

TEST_F(ProgressionStripTest, ContentProblemsAreLoggedAndTheOtherListenersStillHearTheLoad) {
    bool heard = false;
    // Subscribed after the fixture has started the controller. Hearing the event shows that a
    // failed build does not stop its delivery to other listeners.
    levelEvents.OnSceneLoaded().Subscribe(controller->GetGameObject(), [&](SceneType) { heard = true; });
    controller->cellPrefab =
        TemplateOf([](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    VisitLobbyAt(3);
    world.Step();

    EXPECT_TRUE(heard);
    EXPECT_TRUE(controller->Cells().empty());
    // No half-built cell may stay under the root.
    EXPECT_EQ(controller->root->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(
        log.Contains("ProgressionCellsController on 'LevelStrip': the cell template \"templates/lobby/"
                     "level_cell.json\" has no ProgressionCell at its root; no strip"));
}

TEST_F(ProgressionStripTest, LevelsAuthoredTooFarApartAreReportedNotBuilt) {
    // Moves the drone at level 12 to one billion. At level 6 the last free drone is at 5, so the
    // distance is 1,000,000,000 - 5 = 999,999,995, the number expected in the log.
    catalogue.dronesData[4].levelToOpen = 1'000'000'000;
    // A second controller with its own name lets the log check tell its message from that of the
    // fixture's strip, which hears the same event.
    engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("FarStrip");
    object.SetActive(false);
    auto& far = object.AddComponent<ProgressionCellsController>();
    far.Construct(catalogue, levelEvents, data, scenes);
    far.MarkInjected();
    far.root = object.AddComponent<engine::RectTransform>();
    far.cellPrefab = CellTemplate();
    object.SetActive(true);
    world.Step();
    VisitLobbyAt(6);

    EXPECT_TRUE(far.Cells().empty());
    EXPECT_TRUE(
        log.Contains("ProgressionCellsController on 'FarStrip': 999999995 levels up to the next free drone"));
}

}  // namespace
}  // namespace Game::UI
