#pragma once

// Whether a window can be shown: an X or Wayland display is named in the environment.

namespace dronegame {

bool HasDisplay();

}  // namespace dronegame
