#include "app/viewer/FramePacer.h"

#include <thread>

namespace dronegame {

void FramePacer::WaitForNextFrame() {
    const int framesPerSecond = application.TargetFrameRate();
    const Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0) {
        nextFrame = now;
        return;
    }
    nextFrame +=
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    // After a stall, start counting again from now rather than rushing to catch up.
    if (nextFrame < now) {
        nextFrame = now;
        return;
    }
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace dronegame
