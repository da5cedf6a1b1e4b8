#include "engine/content-registry/AnimatorControllerField.h"

#include <stdexcept>

#include "engine/content-registry/AnimatorControllerLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

// A world without a controller library (a tool, a bare test) cannot load files; it keeps the path on
// a one-state stand-in that plays nothing, so the field still reads back what it was given.
std::shared_ptr<const AnimatorController> StandInFor(const std::string& path) {
    Log::Warning("Animator.controller: no animator controller library in this world; \"" + path +
                 "\" is not loaded");
    AnimatorControllerDefinition definition;
    definition.name = path;
    AnimatorState unloaded;
    unloaded.name = "Unloaded";
    definition.states.push_back(std::move(unloaded));
    return AnimatorController::Create(std::move(definition));
}

}  // namespace

AnimatorControllerRef ControllerPathOf(const Animator& animator) {
    const auto& controller = animator.Controller();
    return {controller ? controller->Name() : std::string()};
}

void SetControllerPath(Animator& animator, const AnimatorControllerRef& path) {
    if (!path.IsSet()) {
        animator.SetController(nullptr);
        return;
    }
    AnimatorControllerLibrary* library = animator.GetServices().Find<AnimatorControllerLibrary>();
    if (library == nullptr) {
        animator.SetController(StandInFor(path.path));
        return;
    }
    AssetLookup<const AnimatorController> found = library->Find(path.path);
    if (!found.problem.empty()) {
        throw std::invalid_argument(found.problem);
    }
    animator.SetController(std::move(found.asset));
}

}  // namespace engine
