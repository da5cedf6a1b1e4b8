#include "battle-ui/composition/BattleUiComponents.h"

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/arrows/QuestPointer.h"
#include "battle-ui/bars/HPBar.h"
#include "battle-ui/bars/HPBarsController.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterBattleUiComponents(engine::ComponentRegistry& registry) {
    // Off-screen arrows.
    registry.Register<UI::ArrowsManager>("ArrowsManager");
    registry.Register<UI::QuestPointer>("QuestPointer");

    // Health bars.
    registry.Register<UI::HPBarsController>("HPBarsController");
    registry.Register<UI::HPBar>("HPBar");
}

}  // namespace Game::Composition
