/*
 * Builds and removes a row of level cells as scenes load. Start derives two parallel lists from
 * the catalogue, the free drones and their unlock levels, then listens for scene loads: the lobby
 * gets a fresh strip, another scene clears it. CreateCells takes the span from ProgressionRange,
 * spawns the cells, and then dresses them in order: states through FillIndex, attack marks, and
 * the picture on the last cell. Construct must come before Start, and Start before CreateCells,
 * which otherwise finds no free drone.
 */
#include "lobby/progression/ProgressionCellsController.h"

#include <cstddef>
#include <string>

#include "battle-ui/waves/ProgressionCell.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "lobby/progression/ProgressionRange.h"

namespace Game::UI {

using Scripts::Infrastructure::SceneType;

void ProgressionCellsController::DescribeFields(engine::FieldTable<ProgressionCellsController>& t) {
    t.Field("root", &ProgressionCellsController::root)
        .Field("cellPrefab", &ProgressionCellsController::cellPrefab)
        .Field("missionNumber", &ProgressionCellsController::missionNumber);
}

void ProgressionCellsController::Construct(const Configs::DronesConfig& dronesConfig,
                                           Scripts::Infrastructure::LevelEvents& levelEvents,
                                           Scripts::Infrastructure::IPlayerDataController& dataController,
                                           const Configs::SceneConfig& sceneConfig) {
    _dronesConfig = &dronesConfig;
    _levelEvents = &levelEvents;
    _dataController = &dataController;
    _sceneConfig = &sceneConfig;
}

void ProgressionCellsController::Start() {
    // "Free" is exactly cost 0 here, not the shelf's wider rule.
    for (const Configs::DroneData& drone : _dronesConfig->dronesData) {
        // The drone is copied, so later changes to the catalogue do not reach the strip.
        if (!drone.isReward && drone.cost == 0) _droneDataset.push_back(drone);
    }
    // Index for index in step with _droneDataset: CreateCells takes range.next, found in this
    // list, to pick the drone from the other.
    for (const Configs::DroneData& drone : _droneDataset) _rewardLevels.push_back(drone.levelToOpen);
    _levelEvents->OnSceneLoaded().Subscribe(*this, [this](SceneType scene) {
        if (scene != SceneType::Lobby) {
            Clear();
            return;
        }
        // Level counts from 0, so a stored 0 reads "level 1". The label is set before the cells
        // and stays right when no strip can be built.
        if (missionNumber)
            missionNumber->SetText("level " + std::to_string(_dataController->Data().Level + 1));
        // A lobby loaded again without a battle between must not show a second strip beside the first.
        Clear();
        CreateCells();
    });
}

// Content problems are logged, never thrown: it runs inside the lobby's load announcement, whose other
// listeners must still hear it.
void ProgressionCellsController::CreateCells() {
    const std::string where = "ProgressionCellsController on '" + GetGameObject().Path() + "'";
    // Must precede ProgressionRange::For, which throws on an empty list.
    if (_rewardLevels.empty()) {
        engine::Log::Error(where + ": the drone catalogue has no free drone; no strip");
        return;
    }
    const int level = _dataController->Data().Level;
    const ProgressionRange range = ProgressionRange::For(_rewardLevels, level);
    // Ordinary once the last free drone is reached, hence no log entry. It also guarantees that
    // _cells.back() below has a cell to return.
    if (range.cellCount <= 0) return;
    // Checked before the loop, so a far-off unlock level spawns nothing at all.
    if (range.cellCount > MaxCells) {
        engine::Log::Error(where + ": " + std::to_string(range.cellCount) +
                           " levels up to the next free drone, at most " + std::to_string(MaxCells) +
                           " are shown; no strip");
        return;
    }
    if (!cellPrefab.IsSet() || !root) {
        engine::Log::Error(where + " needs its cellPrefab and root to make the level cells; no strip");
        return;
    }
    for (int i = 0; i < range.cellCount; ++i) {
        engine::GameObject& object = engine::Instantiate(cellPrefab.Factory(), root->GetTransform());
        auto* cell = object.GetComponent<ProgressionCell>();
        // The new object is not in _cells yet, so it is destroyed by itself; Clear then removes
        // the cells made before it.
        if (!cell) {
            engine::Destroy(object);
            Clear();
            engine::Log::Error(where + ": the cell template \"" + cellPrefab.path +
                               "\" has no ProgressionCell at its root; no strip");
            return;
        }
        _cells.emplace_back(cell);
    }
    // Turns a level into a cell position: with first 5 and level 7 the index is 2, so cells 0 and
    // 1 are done and cell 2 is current.
    FillIndex(level - range.first);
    const auto& levels = _sceneConfig->environmentLevels;
    // Marks need an entry for the player's own level: with 10 entries, level 9 gets marks up to
    // entry 9, while level 10 gets none.
    if (level < static_cast<int>(levels.size())) {
        const int end = range.first + range.cellCount;
        for (int k = range.first; k < end && k < static_cast<int>(levels.size()); ++k) {
            // k is a level and k - range.first its cell. The sign test comes before the cast,
            // since a negative authored level would become a huge index.
            if (k >= 0 && levels[static_cast<std::size_t>(k)].isAttack) {
                if (ProgressionCell* cell = _cells[static_cast<std::size_t>(k - range.first)].Get())
                    cell->FillAttack();
            }
        }
    }
    // The last cell stands for the level just before the unlock but carries the picture of the
    // drone at range.next. A drone without a picture passes an empty sprite.
    if (ProgressionCell* last = _cells.back().Get()) {
        const Configs::DroneData& drone = _droneDataset[static_cast<std::size_t>(range.next)];
        last->FillEndProgression(drone.ProgressionSprite.IsSet() ? drone.ProgressionSprite.Get()
                                                                 : engine::Sprite{});
        last->DisableLine();
    }
}

// Any index is accepted. A negative one, as when the player is below the first unlock level,
// leaves every cell NotAvailable; one past the end makes them all Done.
void ProgressionCellsController::FillIndex(int index) {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        ProgressionCell* cell = _cells[i].Get();
        if (!cell) continue;
        const int position = static_cast<int>(i);
        if (position < index) {
            cell->OpenCell(WaveCellState::Done);
        } else if (position == index) {
            cell->OpenCell(WaveCellState::Current);
            if (auto* rect = cell->GetGameObject().GetComponent<engine::RectTransform>())
                rect->SetSizeDelta({100.0f, 100.0f});
        } else {
            cell->OpenCell(WaveCellState::NotAvailable);
        }
    }
}

void ProgressionCellsController::Clear() {
    for (const engine::Ref<ProgressionCell>& cell : _cells) {
        // A cell may already be gone, so each Ref is tested. Emptying the list afterwards makes a
        // second Clear harmless.
        if (cell) engine::Destroy(cell->GetGameObject());
    }
    _cells.clear();
}

}  // namespace Game::UI
