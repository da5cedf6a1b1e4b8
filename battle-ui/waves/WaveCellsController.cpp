/*
 * Builds a row of cells from a template, one per wave, and repaints them as the battle moves on.
 * CreateCells fills the shared cell list, FillIndex changes the looks of what is in it, and Clear
 * empties it when the game ends. CreateCells appends without clearing, so the strip has to be
 * empty before a new level's cells are made. Construct must come before Start, which subscribes
 * through the stored level events.
 */
#include "battle-ui/waves/WaveCellsController.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "battle-ui/waves/ProgressionCell.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {

void WaveCellsController::DescribeFields(engine::FieldTable<WaveCellsController>& t) {
    t.Field("root", &WaveCellsController::root)
        .Field("cellPrefab", &WaveCellsController::cellPrefab)
        .Field("bgLine", &WaveCellsController::bgLine)
        .Field("missionNumber", &WaveCellsController::missionNumber);
}

void WaveCellsController::Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                                    Scripts::Infrastructure::IPlayerDataController& dataController) {
    _levelEvents = &levelEvents;
    _dataController = &dataController;
}

void WaveCellsController::Start() {
    _levelEvents->OnGameStart().Subscribe(*this, [this] {
        // The saved level counts from zero, so level 0 reads "mission 1". The number is read when
        // the event fires, not when subscribing.
        if (missionNumber)
            missionNumber->SetText("mission " + std::to_string(_dataController->Data().Level + 1));
    });
    _levelEvents->OnGameEnd().Subscribe(*this, [this](bool) { Clear(); });
}

void WaveCellsController::CreateCells(const std::vector<engine::Ref<Scripts::Infrastructure::Wave>>& waves) {
    // Besides rejecting a level without waves, this ensures that the list has a last cell when its
    // connector is hidden below.
    if (waves.empty()) {
        throw std::invalid_argument("WaveCellsController on '" + GetGameObject().Path() +
                                    "': a level needs at least one wave");
    }
    if (!cellPrefab.IsSet() || !root) {
        throw std::logic_error("WaveCellsController on '" + GetGameObject().Path() +
                               "' needs its cellPrefab and root to make the wave cells");
    }
    for (std::size_t i = 0; i < waves.size(); ++i) {
        engine::GameObject& object = engine::Instantiate(cellPrefab.Factory(), root->GetTransform());
        auto* cell = object.GetComponent<ProgressionCell>();
        if (!cell) {
            // The unusable instance is not in the list yet, so Clear would never reach it; it is
            // destroyed here before the throw. Cells made earlier in the loop stay listed.
            engine::Destroy(object);
            throw std::logic_error("WaveCellsController on '" + GetGameObject().Path() +
                                   "': the cell template \"" + cellPrefab.path +
                                   "\" has no ProgressionCell at its root");
        }
        _cells.emplace_back(cell);
    }
    if (bgLine) {
        // Three waves give 140 * 3 - 90 = 330 units, a single wave 50. The height stays as
        // authored.
        const float width = LineWidthPerCell * static_cast<float>(waves.size()) - LineWidthTrim;
        bgLine->SetSizeDelta({width, bgLine->SizeDelta().y});
    }
    if (_cells.back()) _cells.back()->DisableLine();
}

void WaveCellsController::FillIndex(int index) {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (!_cells[i]) continue;
        const int position = static_cast<int>(i);
        // With three cells and index 1 the looks are Done, Current, NotAvailable. A negative index
        // leaves them all NotAvailable.
        _cells[i]->OpenCell(position < index    ? WaveCellState::Done
                            : position == index ? WaveCellState::Current
                                                : WaveCellState::NotAvailable);
    }
}

void WaveCellsController::Clear() {
    for (const engine::Ref<ProgressionCell>& cell : _cells) {
        if (cell) engine::Destroy(cell->GetGameObject());
    }
    // Dropping the refs makes a later FillIndex or a second Clear do nothing until cells are
    // created again.
    _cells.clear();
}

}  // namespace Game::UI
