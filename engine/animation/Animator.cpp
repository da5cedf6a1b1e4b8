/*
 * Each parameter accessor finds its slot through Parameter, which checks the id and the type, and
 * then reads or writes the playback's value directly. Evaluate moves the playback on, collects the
 * events it passed and gives them to Dispatch, which calls the registered receivers.
 * RunInverseKinematics is a separate, later pass that clears the IK goals and lets listeners on
 * the same object fill them. Parameter and Dispatch share the set of reported problems, so a
 * mistake repeated every frame is logged once.
 */
#include "engine/animation/Animator.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/animation/IAnimatorIKListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

const char* TypeText(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "unknown";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    playback.Reset(std::move(controller));
}

int Animator::StringToHash(std::string_view name) {
    return HashParameterName(name);
}

// The IK goals are cleared with the old playback, while registered receivers, speed, update mode
// and the reported problems carry over to the new controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    playback.Reset(std::move(controller));
    ik = {};
}

std::string Animator::Where() const {
    return "Animator on '" + GetGameObject().Path() + "'";
}

// Looks the id up in the controller, compares the type and returns the slot at the same index in
// the playback. SetFloat on a parameter declared Int, for example, ends in the message "is a int,
// not a float" and null.
const AnimatorParameterValue* Animator::Parameter(int id, AnimatorParameterType type,
                                                  std::string_view name) const {
    const auto& controller = playback.Controller();
    std::string problem;
    std::optional<std::size_t> index;
    // The label is part of the message, so the same absent parameter is reported once by name and
    // once more by id if callers use both forms.
    const std::string label = name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
    // The tests build on each other: the index needs a controller, and the type needs an index.
    if (!controller) {
        problem =
            "has no controller, so " + std::string(TypeText(type)) + " parameter " + label + " is ignored";
    } else if (index = controller->ParameterIndex(id); !index) {
        problem = "controller '" + controller->Name() + "' has no parameter " + label;
    } else if (controller->Parameters()[*index].type != type) {
        problem = "parameter '" + controller->Parameters()[*index].name + "' of controller '" +
                  controller->Name() + "' is a " + TypeText(controller->Parameters()[*index].type) +
                  ", not a " + TypeText(type);
    } else {
        return &playback.Value(*index);
    }
    // insert reports true only for a message not seen before, which is what limits the log to one
    // line per problem.
    if (reportedProblems.insert(problem).second) Log::Error(Where() + ": " + problem);
    return nullptr;
}

// The cast is valid because this overload runs on a non-const Animator, whose playback values are
// not const either.
AnimatorParameterValue* Animator::Parameter(int id, AnimatorParameterType type, std::string_view name) {
    return const_cast<AnimatorParameterValue*>(std::as_const(*this).Parameter(id, type, name));
}

void Animator::SetFloat(int id, float value) {
    // A null slot means the problem is already logged, so the write is dropped; the other setters
    // do the same.
    if (auto* slot = Parameter(id, AnimatorParameterType::Float, {})) slot->floatValue = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Float, name))
        slot->floatValue = value;
}
float Animator::GetFloat(int id) const {
    const auto* slot = Parameter(id, AnimatorParameterType::Float, {});
    // A missing or mistyped parameter reads as 0, or false in the bool getters, so callers cannot
    // tell it from a real 0.
    return slot ? slot->floatValue : 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Float, name);
    return slot ? slot->floatValue : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (auto* slot = Parameter(id, AnimatorParameterType::Int, {})) slot->intValue = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Int, name)) slot->intValue = value;
}
int Animator::GetInteger(int id) const {
    const auto* slot = Parameter(id, AnimatorParameterType::Int, {});
    return slot ? slot->intValue : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Int, name);
    return slot ? slot->intValue : 0;
}

void Animator::SetBool(int id, bool value) {
    if (auto* slot = Parameter(id, AnimatorParameterType::Bool, {})) slot->boolValue = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Bool, name))
        slot->boolValue = value;
}
bool Animator::GetBool(int id) const {
    const auto* slot = Parameter(id, AnimatorParameterType::Bool, {});
    return slot && slot->boolValue;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Bool, name);
    return slot && slot->boolValue;
}

void Animator::SetTrigger(int id) {
    // A trigger lives in boolValue like a bool; the type check in Parameter keeps SetBool off
    // triggers and SetTrigger off bools.
    if (auto* slot = Parameter(id, AnimatorParameterType::Trigger, {})) slot->boolValue = true;
}
void Animator::SetTrigger(std::string_view name) {
    if (auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Trigger, name))
        slot->boolValue = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* slot = Parameter(id, AnimatorParameterType::Trigger, {})) slot->boolValue = false;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Trigger, name))
        slot->boolValue = false;
}
bool Animator::IsTriggerSet(int id) const {
    const auto* slot = Parameter(id, AnimatorParameterType::Trigger, {});
    return slot && slot->boolValue;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* slot = Parameter(StringToHash(name), AnimatorParameterType::Trigger, name);
    return slot && slot->boolValue;
}

// Failures here bypass reportedProblems, so a wrong name called every frame logs every frame.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    const auto& controller = playback.Controller();
    if (!controller) {
        Log::Error(Where() + ": cannot play state '" + std::string(stateName) + "' without a controller");
        return;
    }
    const auto state = controller->StateIndex(stateName);
    if (!state) {
        Log::Error(Where() + ": controller '" + controller->Name() + "' has no state '" +
                   std::string(stateName) + "'");
        return;
    }
    playback.Enter(*state, normalizedTime);
}

bool Animator::IsInState(std::string_view stateName) const {
    // Without the controller test an empty stateName would match the empty name that
    // CurrentStateName gives when there is no controller.
    return playback.Controller() && CurrentStateName() == stateName;
}

std::string_view Animator::CurrentStateName() const {
    const auto& controller = playback.Controller();
    if (!controller) return {};
    // The view points into the controller's own state, so it must not be kept past a SetController
    // that may free that controller.
    return controller->States()[playback.CurrentState()].name;
}

void Animator::RegisterAnimationEvent(Component& owner, std::string functionName,
                                      std::function<void()> call) {
    receivers.Register(owner, std::move(functionName), std::move(call));
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    // Clamping happens on the way in: 1.5 is stored as 1 and -0.2 as 0.
    ik.Of(goal).positionWeight = Mathf::Clamp01(weight);
}

void Animator::SetLookAtWeight(float weight) {
    ik.lookAtWeight = Mathf::Clamp01(weight);
}

void Animator::OnEnable() {
    GetServices().Require<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Find instead of Require, so disabling still works when the system is no longer there.
    if (auto* system = GetServices().Find<AnimationSystem>()) system->Remove(*this);
}

void Animator::Evaluate(float deltaTime) {
    // Held so an event that swaps the controller cannot free the events being dispatched.
    const std::shared_ptr<const AnimatorController> controller = playback.Controller();
    if (!controller) return;
    std::vector<AnimatorPlayback::PassedEvent> passed;
    // Speed scales the time: 0.02 s at speed 1.5 advances the playback by 0.03 s. Events are
    // gathered during the step and raised after it, so a receiver that calls Play or SetController
    // does not interrupt the step.
    playback.Step(deltaTime * speed, passed);
    Dispatch(*controller, passed);
}

void Animator::Dispatch(const AnimatorController& played,
                        const std::vector<AnimatorPlayback::PassedEvent>& passed) {
    for (const AnimatorPlayback::PassedEvent& event : passed) {
        // Asked before each event, since a receiver may disable the animator; the rest of the
        // batch is then dropped, not kept for later.
        if (!IsActiveAndEnabled()) return;
        const std::string& function = event.event->functionName;
        std::size_t received = 0;
        try {
            received = receivers.Invoke(function);
        } catch (const std::exception& error) {
            Log::Error(Where() + ": animation event '" + function + "' failed: " + error.what());
            // The log line adds the object and event name; the exception still reaches the caller,
            // and the remaining events of this step are not raised.
            throw;
        }
        if (received == 0) {
            // The state index belongs to the controller that was played, which a receiver may have
            // replaced by now, so the name is taken from `played`.
            const std::string problem = "animation event '" + function + "' of state '" +
                                        played.States()[event.state].name + "' has no receiver";
            if (reportedProblems.insert(problem).second) Log::Error(Where() + ": " + problem);
        }
    }
}

void Animator::RunInverseKinematics() {
    // A goal that no listener sets this frame therefore reads as weight 0 instead of keeping the
    // last frame's value.
    ik = {};
    GameObject& object = GetGameObject();
    // Walked by index with the count read each round, so a component added by a listener does not
    // break the loop.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (ikCasts.size() <= i) ikCasts.resize(i + 1);
        IKCast& cast = ikCasts[i];
        const std::type_info* type = &typeid(component);
        // The address alone is not enough: a new component of another type may be allocated where
        // a destroyed one was, and the old listener pointer would then be wrong.
        if (cast.component != &component || cast.type != type) {
            cast = {&component, type, dynamic_cast<IAnimatorIKListener*>(&component)};
        }
        if (cast.listener != nullptr) cast.listener->OnAnimatorIK(0);
    }
}

void Animator::DescribeFields(FieldTable<Animator>& table) {
    table.Property("speed", &Animator::Speed, &Animator::SetSpeed)
        .Property("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode);
}

}  // namespace engine
