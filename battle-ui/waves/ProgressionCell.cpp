/*
 * Switches a strip cell between its looks by activating one object from a list indexed by state,
 * and keeps that state so the attack marker can later be hung on the open look. OpenCell therefore
 * has to run before FillAttack. The offsets and enlargements of the lobby variants build on the
 * current values, so each is meant to run once per cell.
 */
#include "battle-ui/waves/ProgressionCell.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"

namespace Game::UI {

void ProgressionCell::DescribeFields(engine::FieldTable<ProgressionCell>& t) {
    t.Field("cellStates", &ProgressionCell::cellStates)
        .Field("line", &ProgressionCell::line)
        .Field("attackCell", &ProgressionCell::attackCell);
}

void ProgressionCell::OpenCell(WaveCellState state) {
    _cashState = state;
    for (std::size_t i = 0; i < cellStates.size(); ++i) {
        // A state without a look of its own hides them all: with two looks, state 2 matches
        // neither index.
        if (cellStates[i]) cellStates[i]->SetActive(static_cast<int>(i) == static_cast<int>(state));
    }
}

void ProgressionCell::DisableLine() {
    if (line) line->SetActive(false);
}

void ProgressionCell::FillEndProgression(const engine::Sprite& progressionSprite) {
    OpenCell(WaveCellState::Current);
    // The front look is the one just opened, since Current has the value 0.
    if (cellStates.empty() || !cellStates.front()) return;
    engine::Image* image = cellStates.front()->GetComponent<engine::Image>();
    if (!image) return;
    image->SetSprite(progressionSprite);
    // Follows the sprite change, because the native size is taken from the sprite now set.
    image->SetNativeSize();
    image->GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});
    if (auto* rect = image->GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2{60.0f, 0.0f});
    }
}

void ProgressionCell::FillAttack() {
    const auto open = static_cast<std::size_t>(_cashState);
    if (attackCell && open < cellStates.size() && cellStates[open]) {
        // As a child of the open look, the marker disappears with it if another state is opened
        // later.
        attackCell->GetTransform().SetParent(&cellStates[open]->GetTransform(), false);
        if (auto* rect = attackCell->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    for (const engine::Ref<engine::GameObject>& look : cellStates) {
        if (!look) continue;
        if (auto* rect = look->GetComponent<engine::RectTransform>();
            rect && look->GetComponent<engine::Image>()) {
            // A size delta of 100 by 80 becomes 150 by 120; a second call would make it 225 by
            // 180.
            rect->SetSizeDelta(rect->SizeDelta() * 1.5f);
        }
    }
    if (attackCell) attackCell->SetActive(true);
}

}  // namespace Game::UI
