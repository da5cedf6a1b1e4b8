/*
 * Describes animator controller definitions to the field tables: the content names of two
 * enumerations and the fields of each record, from the definition down to conditions and events.
 * Overloads are picked by type, so the nested lists of a definition are described by the functions
 * for their own records. Fields map straight to members, except a transition's exit time, which is
 * optional in the record and so needs a getter and a setter.
 */
#include "engine/content-registry/AnimatorControllerFields.h"

#include <stdexcept>

namespace engine {

// The argument only picks the overload and its value is not used. The array is static because the
// span points into it after the return.
std::span<const EnumName<AnimatorParameterType>> DescribeEnum(AnimatorParameterType) {
    static constexpr EnumName<AnimatorParameterType> names[] = {{"Float", AnimatorParameterType::Float},
                                                                {"Int", AnimatorParameterType::Int},
                                                                {"Bool", AnimatorParameterType::Bool},
                                                                {"Trigger", AnimatorParameterType::Trigger}};
    return names;
}

// "Trigger" is also the name of a parameter type; the two do not clash, since each enumeration has
// its own list.
std::span<const EnumName<AnimatorConditionMode>> DescribeEnum(AnimatorConditionMode) {
    static constexpr EnumName<AnimatorConditionMode> names[] = {
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEquals", AnimatorConditionMode::NotEquals},
        {"True", AnimatorConditionMode::True},       {"False", AnimatorConditionMode::False},
        {"Trigger", AnimatorConditionMode::Trigger}};
    return names;
}

// All three defaults are fields whatever the type is; the table itself does not tie a default to
// the parameter's type.
void DescribeRecordFields(FieldTable<AnimatorParameter>& table) {
    table.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

void DescribeRecordFields(FieldTable<AnimationEvent>& table) {
    table.Field("normalizedTime", &AnimationEvent::normalizedTime)
        .Field("functionName", &AnimationEvent::functionName);
}

void DescribeRecordFields(FieldTable<AnimatorState>& table) {
    table.Field("name", &AnimatorState::name)
        .Field("speed", &AnimatorState::speed)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("events", &AnimatorState::events);
}

// The threshold is a field for every mode, so a "True" or "Trigger" condition may carry one
// without the table objecting.
void DescribeRecordFields(FieldTable<AnimatorCondition>& table) {
    table.Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
}

void DescribeRecordFields(FieldTable<AnimatorTransition>& table) {
    // Content leaves "exitTime" out for none, which the table shows as -1.
    static constexpr float noExitTime = -1.0f;
    table.Field("fromAnyState", &AnimatorTransition::fromAnyState)
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Property(
            "exitTime",
            [](const AnimatorTransition& transition) { return transition.exitTime.value_or(noExitTime); },
            [](AnimatorTransition& transition, float time) {
                // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false,
                // while a test for time < 0 would let it through. So 0 and 1.5 are stored, and
                // -0.5 and -1 throw.
                if (!(time >= 0.0f)) {
                    throw std::invalid_argument("an exit time is a normalized time of 0 or more");
                }
                transition.exitTime = time;
            })
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void DescribeRecordFields(FieldTable<AnimatorControllerDefinition>& table) {
    table.Field("parameters", &AnimatorControllerDefinition::parameters)
        .Field("states", &AnimatorControllerDefinition::states)
        .Field("transitions", &AnimatorControllerDefinition::transitions)
        .Field("defaultState", &AnimatorControllerDefinition::defaultState);
}

}  // namespace engine
