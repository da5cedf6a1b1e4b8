/*
 * Runs the shared soldier start, then puts the unit on the enemy side.
 */
#include "battlefield/soldiers/EnemyController.h"

#include "battle-ui/arrows/ArrowsManager.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Units {

void EnemyController::DescribeFields(engine::FieldTable<EnemyController>& table) {
    table.Inherit<HumanoidBehavior>();
}

void EnemyController::StartBehaviour() {
    HumanoidBehavior::StartBehaviour();
    Unit().Team(Team::Enemies);
    // The guards read this flag at each evaluation, so writing it after the machine is built still
    // counts.
    SetDefender(UnitsContainer().IsDefender(Team::Enemies));
    if (UI::ArrowsManager* arrows = Arrows()) arrows->CreateEnemiesArrow(Unit());
}

}  // namespace Game::Scripts::Units
