#pragma once

// Content names and fields of the visual floor's components (renderers, lights, particles, volumes);
// renderers' materials and models are assets nothing loads from content yet.

namespace engine {

class ComponentRegistry;

void RegisterVisualComponents(ComponentRegistry& registry);

}  // namespace engine
