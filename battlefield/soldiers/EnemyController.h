#pragma once

// The opposing infantry: shoots at the player's side, bursts at the drone now and then, joins the
// enemies at start, defends on an attack level and shows an enemy off-screen arrow.

#include "battlefield/soldiers/HumanoidBehavior.h"
#include "engine/fields/FieldTableFwd.h"

namespace Game::Scripts::Units {

class EnemyController final : public HumanoidBehavior {
public:
    static void DescribeFields(engine::FieldTable<EnemyController>& table);

    Team EnemyTeam() const override { return Team::Player; }

protected:
    void StartBehaviour() override;
};

}  // namespace Game::Scripts::Units
