#include "battle-ui/composition/BattleUiComponents.h"

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/arrows/QuestPointer.h"
#include "battle-ui/bars/HPBar.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "battle-ui/feedback/ComboCounter.h"
#include "battle-ui/feedback/HitReactor.h"
#include "battle-ui/feedback/MovementAimScaler.h"
#include "battle-ui/hud/Counter.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/hud/HudKeyShortcuts.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterBattleUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<UI::DroneGameplayScreen>("DroneGameplayScreen");
    registry.Register<UI::Counter>("Counter");
    registry.Register<UI::HudKeyShortcuts>("HudKeyShortcuts");
    registry.Register<UI::MachineGunAimPanel>("MachineGunAimPanel");
    registry.Register<UI::BetweenWavesScreen>("BetweenWavesScreen");

    // Off-screen arrows.
    registry.Register<UI::ArrowsManager>("ArrowsManager");
    registry.Register<UI::QuestPointer>("QuestPointer");

    // Health bars.
    registry.Register<UI::HPBarsController>("HPBarsController");
    registry.Register<UI::HPBar>("HPBar");

    // Battle feedback.
    registry.Register<UI::MovementAimScaler>("MovementAimScaler");
    registry.Register<UI::ComboCounter>("ComboCounter");
    registry.Register<UI::HitReactor>("HitReactor");
}

}  // namespace Game::Composition
