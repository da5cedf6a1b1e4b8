#include "app/src/HeadlessLoop.h"

namespace dronegame {

void RunHeadless(engine::World& world, const FrameLimit& limit) {
    int framesRun = 0;
    while (!limit.Reached(framesRun)) {
        world.Step();
        ++framesRun;
    }
}

}  // namespace dronegame
