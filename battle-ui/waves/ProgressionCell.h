#pragma once

// One cell of a wave strip or of the lobby's level strip: one look per state (done, current, still to
// come), the connector to the next cell, and the lobby's attack-mission marker.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace Game::UI {

enum class WaveCellState : std::int32_t {
    Current = 0,
    Done = 1,
    NotAvailable = 2,
};

inline std::span<const engine::EnumName<WaveCellState>> DescribeEnum(WaveCellState) {
    static constexpr engine::EnumName<WaveCellState> names[] = {
        {"Current", WaveCellState::Current},
        {"Done", WaveCellState::Done},
        {"NotAvailable", WaveCellState::NotAvailable},
    };
    return names;
}

class ProgressionCell final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<ProgressionCell>& t);

    // Authored with the content: the look of each state, indexed by the state's value, and the
    // connector to the next cell.
    std::vector<engine::Ref<engine::GameObject>> cellStates;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::GameObject> attackCell;

    // Shows the look of `state` only.
    void OpenCell(WaveCellState state);
    void DisableLine();
    // The strip's last cell: current, showing the next free drone's picture enlarged and shifted right.
    void FillEndProgression(const engine::Sprite& progressionSprite);
    // Moves the attack marker onto the look now open, enlarges every look's image and shows the marker.
    void FillAttack();
    WaveCellState State() const { return _cashState; }

private:
    WaveCellState _cashState = WaveCellState::NotAvailable;
};

}  // namespace Game::UI
