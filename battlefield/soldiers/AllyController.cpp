/*
 * Gives the shared soldier machine its player-side start: the base routine runs first, then the
 * team, the defence flag and the arrow are written.
 */
#include "battlefield/soldiers/AllyController.h"

#include "battle-ui/arrows/ArrowsManager.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Units {

void AllyController::DescribeFields(engine::FieldTable<AllyController>& table) {
    table.Inherit<HumanoidBehavior>();
}

void AllyController::StartBehaviour() {
    HumanoidBehavior::StartBehaviour();
    Unit().Team(Team::Player);
    SetDefender(UnitsContainer().IsDefender(Team::Player));
    // Without an arrows manager the soldier simply goes unmarked.
    if (UI::ArrowsManager* arrows = Arrows()) arrows->CreateAlliesArrow(Unit());
}

}  // namespace Game::Scripts::Units
