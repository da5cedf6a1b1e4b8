#pragma once

// An animator's "controller" field: a content path resolved through the world's
// AnimatorControllerLibrary, which names each controller by its path.

#include "engine/animation/Animator.h"
#include "engine/fields/AssetRef.h"

namespace engine {

// Empty without a controller; the controller's name for one made in code.
AnimatorControllerRef ControllerPathOf(const Animator& animator);
// Throws std::invalid_argument for a path that cannot be used, ContentError for a faulty file.
void SetControllerPath(Animator& animator, const AnimatorControllerRef& path);

}  // namespace engine
