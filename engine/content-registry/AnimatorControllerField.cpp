/*
 * Converts between an animator's controller and the handle of path and asset that its content
 * field holds.
 */
#include "engine/content-registry/AnimatorControllerField.h"

#include <stdexcept>

namespace engine {

AnimatorControllerHandle ControllerPathOf(const Animator& animator) {
    const std::shared_ptr<const AnimatorController>& controller = animator.Controller();
    return {controller ? controller->Name() : std::string(), controller};
}

void SetControllerPath(Animator& animator, const AnimatorControllerHandle& controller) {
    // An unset handle passes only with an empty path; its asset then goes to the animator as it
    // is.
    if (!controller.IsSet() && !controller.path.empty()) {
        throw std::invalid_argument("the animator controller \"" + controller.path + "\" is not loaded");
    }
    animator.SetController(controller.asset);
}

}  // namespace engine
