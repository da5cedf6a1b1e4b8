/*
 * Pairs a parameter kind with its value; DronesConfig::GetActualParameter picks the entry by list
 * position and reads Value alone, so ParameterType does not steer that lookup.
 */
#pragma once

// One entry of a rocket's parameter list.

#include "engine/fields/FieldTable.h"
#include "foundation/configs/RocketParameterType.h"

namespace Game::Configs {

struct RocketParameter {
    RocketParameterType ParameterType = RocketParameterType::AmmoValue;
    float Value = 0.0f;

    static void DescribeFields(engine::FieldTable<RocketParameter>& t) {
        t.Field("ParameterType", &RocketParameter::ParameterType).Field("Value", &RocketParameter::Value);
    }
};

}  // namespace Game::Configs
