#pragma once

// The screen that ends a won level. It keeps the units registry's kill counters themselves, shared with
// the registry, so kills after the win still show and the counters outlive the level's scene.

#include <array>
#include <memory>

#include "engine/fields/FieldTableFwd.h"
#include "foundation/screens/UIScreen.h"

namespace Game::UI {

class WinScreen final : public UIScreen {
public:
    // Soldiers, vehicles, and a slot nothing counts.
    using DestroyCells = std::array<int, 3>;

    static void DescribeFields(engine::FieldTable<WinScreen>& t);

    // Keeps `cells` itself, not a copy.
    void FillDestroyCells(std::shared_ptr<DestroyCells> cells);
    // Null until a won level handed its counters over.
    const std::shared_ptr<DestroyCells>& DestroyUnitsData() const { return _destroyUnitsData; }

private:
    std::shared_ptr<DestroyCells> _destroyUnitsData;
};

}  // namespace Game::UI
