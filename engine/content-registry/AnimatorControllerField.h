#pragma once

// An animator's "controller" field: a controller file resolved when the content loads; the
// AnimatorControllerLibrary names each controller by its path.

#include "engine/animation/Animator.h"
#include "engine/fields/AssetRef.h"

namespace engine {

// Empty without a controller; the controller's name for one made in code.
AnimatorControllerHandle ControllerPathOf(const Animator& animator);
// Plays the handle's controller, or none for an empty handle; throws std::invalid_argument for a path
// whose controller was never loaded.
void SetControllerPath(Animator& animator, const AnimatorControllerHandle& controller);

}  // namespace engine
