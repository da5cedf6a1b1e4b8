#pragma once

// Content names and fields of the animation floor's components: the Animator's speed and update mode
// (an animator names its controller by path; the world's AnimatorControllerLibrary loads it).

namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
