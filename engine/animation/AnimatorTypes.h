#pragma once

// The small value types of animators: parameters, conditions, states, transitions, events and IK goals.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// The id of an animator parameter name (32-bit FNV-1a), computed once by callers and kept.
constexpr int HashParameterName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// One parameter an animator controller declares: its name, kind and the value a fresh animator starts
// with. Triggers always start unset.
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

// A test over one parameter that a transition needs: Greater and Less for floats and ints, Equals and
// NotEquals for ints, True and False for bools, Trigger for triggers (the transition consumes it).
enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    std::string parameter;
    float threshold = 0.0f;
};

// A move from one state (or from any state, when `fromAnyState` is set) to another, taken when all its
// conditions hold and, if it has one, its exit time has been reached. Any-state transitions come first,
// then the current state's own, each in the order written.
struct AnimatorTransition {
    bool fromAnyState = false;
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Normalized time of the source state; on a looping state below 1 it is reached once per cycle.
    std::optional<float> exitTime;
    // An any-state transition may re-enter the state it leads to (restarting it).
    bool canTransitionToSelf = true;
};

// A named call that a state makes when its playback passes a normalized time (0 = start, 1 = end of
// one cycle); components on the animator's object receive it by name.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
};

// One state of an animator controller: a clip of `length` seconds played at `speed`, looping or not,
// with the events it raises along the way.
struct AnimatorState {
    std::string name;
    float speed = 1.0f;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationEvent> events;
};

// The limbs an inverse-kinematics pass can pull towards a position.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline constexpr int kAvatarIKGoalCount = 4;

// The inverse-kinematics goals one animator was given in this frame's IK pass; every pass starts from
// zero weights, so a goal not set this frame does not pull.
struct AnimatorIKFrame {
    struct Goal {
        float positionWeight = 0.0f;
        Vector3 position;
    };

    std::array<Goal, kAvatarIKGoalCount> goals{};
    float lookAtWeight = 0.0f;
    Vector3 lookAtPosition;

    Goal& Of(AvatarIKGoal goal) { return goals[static_cast<std::size_t>(goal)]; }
    const Goal& Of(AvatarIKGoal goal) const { return goals[static_cast<std::size_t>(goal)]; }
};

}  // namespace engine
