#include "battle-ui/waves/ProgressionCell.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"

namespace Game::UI {

void ProgressionCell::DescribeFields(engine::FieldTable<ProgressionCell>& t) {
    t.Field("cellStates", &ProgressionCell::cellStates).Field("line", &ProgressionCell::line);
}

void ProgressionCell::OpenCell(WaveCellState state) {
    _cashState = state;
    for (std::size_t i = 0; i < cellStates.size(); ++i) {
        if (cellStates[i]) cellStates[i]->SetActive(static_cast<int>(i) == static_cast<int>(state));
    }
}

void ProgressionCell::DisableLine() {
    if (line) line->SetActive(false);
}

}  // namespace Game::UI
