#pragma once

// The viewer's development panels: each one's key shows or hides it, and a shown panel is a window
// with its table, asked for its rows at every frame it is drawn.

#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class Input;
class KeyMap;

class DebugPanelOverlay {
public:
    // A panel whose key the key map does not bind (the help would not list it), or a key the viewer
    // keeps for itself, is std::invalid_argument naming it.
    DebugPanelOverlay(std::vector<DebugPanel> panels, const KeyMap& keyMap);

    // Between ImGui's new frame and its render.
    void Draw(const Input* input);

    bool Visible(std::size_t panel) const { return visible.at(panel); }

private:
    std::vector<DebugPanel> panels;
    std::vector<bool> visible;
};

}  // namespace engine
