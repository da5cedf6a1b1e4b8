#pragma once

// The screen between two waves; its continue command tells the battle flow and the HUD that the next
// wave may start.

#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/screens/UIScreen.h"

namespace Game::UI {

class BetweenWavesScreen final : public UIScreen {
public:
    static void DescribeFields(engine::FieldTable<BetweenWavesScreen>& t);

    // The next wave may start.
    engine::ReactiveCommand<>& OnContinueClick() { return _onContinueClick; }

private:
    engine::ReactiveCommand<> _onContinueClick;
};

}  // namespace Game::UI
