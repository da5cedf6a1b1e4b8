#pragma once

// Content names and fields of the visual floor's components (renderers, lights, particles, volumes);
// renderers name their shared materials by path (the world's MaterialLibrary loads them).

namespace engine {

class ComponentRegistry;

void RegisterVisualComponents(ComponentRegistry& registry);

}  // namespace engine
