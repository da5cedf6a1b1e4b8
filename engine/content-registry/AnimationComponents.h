#pragma once

// Content names and fields of the animation floor's components: the Animator's speed and update mode
// (controllers are assets nothing loads from content yet).

namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
