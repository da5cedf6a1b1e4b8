#pragma once

// One parameter an animator controller declares: its name, kind and the value a fresh animator starts
// with. Triggers always start unset.

#include <string>
#include <utility>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static AnimatorParameter Float(std::string name, float value = 0.0f) {
        return {std::move(name), AnimatorParameterType::Float, value, 0, false};
    }
    static AnimatorParameter Int(std::string name, int value = 0) {
        return {std::move(name), AnimatorParameterType::Int, 0.0f, value, false};
    }
    static AnimatorParameter Bool(std::string name, bool value = false) {
        return {std::move(name), AnimatorParameterType::Bool, 0.0f, 0, value};
    }
    static AnimatorParameter Trigger(std::string name) {
        return {std::move(name), AnimatorParameterType::Trigger, 0.0f, 0, false};
    }
};

// The live value of one parameter; which member counts follows the parameter's type.
struct AnimatorParameterValue {
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
};

}  // namespace engine
