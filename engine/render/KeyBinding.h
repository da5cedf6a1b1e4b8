#pragma once

// One key of the viewer's key map: the key by the name the input records ("Space", "1", "Z", "F1"),
// what it does (shown in the help overlay), and optionally a UI element a finger holds while the key
// is down (a path under a canvas, as scripted input names elements).

#include <string>

namespace engine {

struct KeyBinding {
    std::string key;
    std::string action;
    // Empty: the key is only recorded for the game to read.
    std::string holdElement;
};

}  // namespace engine
