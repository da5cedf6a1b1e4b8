#pragma once

// Plays an animator controller on its object: parameters by id or name, the current state, animation
// events that call methods components registered, and the IK goals of the frame. The animation system
// evaluates every enabled animator once per frame; a disabled one keeps its state and raises nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimationEventReceivers.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/core/Component.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class IAnimatorIKListener;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

inline std::span<const EnumName<AnimatorUpdateMode>> DescribeEnum(AnimatorUpdateMode) {
    static constexpr EnumName<AnimatorUpdateMode> names[] = {
        {"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
    return names;
}

class Animator : public Component {
public:
    // "speed" and "updateMode"; the controller is an asset field, which content adds where the controller
    // library lives.
    static void DescribeFields(FieldTable<Animator>& table);

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Compute ids once (e.g. in a static) and pass them to the setters.
    static int StringToHash(std::string_view name);

    // Starts the new controller afresh: parameter defaults, its default state from the start.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return playback.Controller(); }

    // A parameter the controller lacks, or one of another type, is logged once and otherwise ignored.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value);
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to the state at once; an unknown state is logged and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    bool IsInState(std::string_view stateName) const;
    // Empty without a controller.
    std::string_view CurrentStateName() const;
    float NormalizedTime() const { return playback.NormalizedTime(); }

    float Speed() const { return speed; }
    void SetSpeed(float playbackSpeed) { speed = playbackSpeed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode = mode; }

    // `owner` (usually the caller) keeps the receiver: it stops receiving once destroyed.
    void RegisterAnimationEvent(Component& owner, std::string functionName, std::function<void()> call);

    // Set inside OnAnimatorIK; weights are clamped to [0, 1] and start at 0 every pass.
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik.Of(goal).positionWeight; }
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { ik.Of(goal).position = position; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik.Of(goal).position; }
    void SetLookAtWeight(float weight);
    float GetLookAtWeight() const { return ik.lookAtWeight; }
    void SetLookAtPosition(Vector3 position) { ik.lookAtPosition = position; }
    Vector3 GetLookAtPosition() const { return ik.lookAtPosition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    void Evaluate(float deltaTime);
    void RunInverseKinematics();
    void Dispatch(const AnimatorController& played, const std::vector<AnimatorPlayback::PassedEvent>& passed);

    // The parameter's value when it exists with that type; otherwise logs once and gives null. `name`
    // is for the message and may be empty.
    AnimatorParameterValue* Parameter(int id, AnimatorParameterType type, std::string_view name);
    const AnimatorParameterValue* Parameter(int id, AnimatorParameterType type, std::string_view name) const;
    std::string Where() const;

    AnimatorPlayback playback;
    AnimationEventReceivers receivers;
    AnimatorIKFrame ik;
    // What each component of the object was seen to be last IK pass: a component at the same place
    // and of the same type casts the same, so the pass needs no cast while the object stays as it is.
    struct IKCast {
        const Component* component = nullptr;
        const std::type_info* type = nullptr;
        IAnimatorIKListener* listener = nullptr;
    };
    std::vector<IKCast> ikCasts;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    mutable std::unordered_set<std::string> reportedProblems;
};

}  // namespace engine
