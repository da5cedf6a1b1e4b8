#include "battle-ui/screens/BetweenWavesScreen.h"

#include "engine/fields/FieldTable.h"

namespace Game::UI {

void BetweenWavesScreen::DescribeFields(engine::FieldTable<BetweenWavesScreen>& t) {
    t.Inherit<UIScreen>();
}

}  // namespace Game::UI
