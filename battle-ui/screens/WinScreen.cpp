#include "battle-ui/screens/WinScreen.h"

#include <utility>

#include "engine/fields/FieldTable.h"

namespace Game::UI {

void WinScreen::DescribeFields(engine::FieldTable<WinScreen>& t) {
    t.Inherit<UIScreen>();
}

void WinScreen::FillDestroyCells(std::shared_ptr<DestroyCells> cells) {
    _destroyUnitsData = std::move(cells);
}

}  // namespace Game::UI
