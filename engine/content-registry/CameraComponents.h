#pragma once

// Content names and fields of the camera floor's components (cameras, virtual cameras and their brain,
// dolly paths, carts and followers, impulses); a camera's render texture is made in code.

namespace engine {

class ComponentRegistry;

void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace engine
