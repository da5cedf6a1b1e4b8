/*
 * Steps the world and then refreshes the board, if there is one, until the limit is reached. The
 * limit is asked before the first step too, so a stop that is already requested runs no frame.
 */
#include "app/src/HeadlessLoop.h"

#include "foundation/debug/StateMachineBoard.h"

namespace dronegame {

void RunHeadless(engine::World& world, const FrameLimit& limit, Brisko::Fsm::StateMachineBoard* board) {
    int framesRun = 0;
    while (!limit.Reached(framesRun)) {
        world.Step();
        if (board) board->Refresh();
        ++framesRun;
    }
}

}  // namespace dronegame
