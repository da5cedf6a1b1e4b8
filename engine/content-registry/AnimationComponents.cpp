/*
 * Registers the Animator under its content name with three fields: the controller goes through
 * free functions that trade in handles, the speed and update mode through the animator's own
 * accessors.
 */
#include "engine/content-registry/AnimationComponents.h"

#include <span>

#include "engine/animation/Animator.h"
#include "engine/content-registry/AnimatorControllerField.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/fields/EnumNames.h"

namespace engine {

inline std::span<const EnumName<AnimatorUpdateMode>> DescribeEnum(AnimatorUpdateMode) {
    // Static because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr EnumName<AnimatorUpdateMode> names[] = {
        {"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
    return names;
}

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", [](FieldTable<Animator>& table) {
        table.Property("controller", &ControllerPathOf, &SetControllerPath)
            .Property("speed", &Animator::Speed, &Animator::SetSpeed)
            .Property("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode);
    });
}

}  // namespace engine
