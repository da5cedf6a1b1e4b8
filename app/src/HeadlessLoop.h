#pragma once

// Steps a world on its own clock, without drawing, until the limit is reached.

#include "app/src/FrameLimit.h"
#include "engine/scene/World.h"

namespace Brisko::Fsm {
class StateMachineBoard;
}  // namespace Brisko::Fsm

namespace dronegame {

// A frame's error propagates. A board, when given, takes in the machines after every frame.
void RunHeadless(engine::World& world, const FrameLimit& limit,
                 Brisko::Fsm::StateMachineBoard* board = nullptr);

}  // namespace dronegame
