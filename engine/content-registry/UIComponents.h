#pragma once

// Content names and fields of the UI floor's components, from Canvas to InputField; click and change
// listeners are wired in code.

namespace engine {

class ComponentRegistry;

void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace engine
