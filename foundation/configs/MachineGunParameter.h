#pragma once

// One entry of a machine gun's parameter list.

#include "engine/fields/FieldTable.h"
#include "foundation/configs/MachineGunParameterType.h"

namespace Game::Configs {

struct MachineGunParameter {
    MachineGunParameterType ParameterType = MachineGunParameterType::Damage;
    float Value = 0.0f;

    static void DescribeFields(engine::FieldTable<MachineGunParameter>& t) {
        t.Field("ParameterType", &MachineGunParameter::ParameterType)
            .Field("Value", &MachineGunParameter::Value);
    }
};

}  // namespace Game::Configs
