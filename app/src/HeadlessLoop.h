#pragma once

// Steps a world on its own clock, without drawing, until the limit is reached.

#include "app/src/FrameLimit.h"
#include "engine/scene/World.h"

namespace dronegame {

// A frame's error propagates.
void RunHeadless(engine::World& world, const FrameLimit& limit);

}  // namespace dronegame
