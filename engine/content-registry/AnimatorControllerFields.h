#pragma once

// The content fields of an animator controller definition and its records, so controller files are
// read (and written) through field tables like every other content.

#include <span>

#include "engine/animation/AnimatorControllerDefinition.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"

namespace engine {

std::span<const EnumName<AnimatorParameterType>> DescribeEnum(AnimatorParameterType);
std::span<const EnumName<AnimatorConditionMode>> DescribeEnum(AnimatorConditionMode);

void DescribeRecordFields(FieldTable<AnimatorParameter>& table);
void DescribeRecordFields(FieldTable<AnimationEvent>& table);
void DescribeRecordFields(FieldTable<AnimatorState>& table);
void DescribeRecordFields(FieldTable<AnimatorCondition>& table);
void DescribeRecordFields(FieldTable<AnimatorTransition>& table);
// The name is left out: a file's controller is named by its path.
void DescribeRecordFields(FieldTable<AnimatorControllerDefinition>& table);

}  // namespace engine
