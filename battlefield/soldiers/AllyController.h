#pragma once

// The player's infantry: shoots at the enemies, joins the player's side at start, defends on a
// defence level and shows an allied off-screen arrow.

#include "battlefield/soldiers/HumanoidBehavior.h"
#include "engine/fields/FieldTableFwd.h"

namespace Game::Scripts::Units {

class AllyController final : public HumanoidBehavior {
public:
    static void DescribeFields(engine::FieldTable<AllyController>& table);

    Team EnemyTeam() const override { return Team::Enemies; }

protected:
    void StartBehaviour() override;
};

}  // namespace Game::Scripts::Units
