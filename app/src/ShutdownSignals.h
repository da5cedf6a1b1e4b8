#pragma once

// Turns SIGINT and SIGTERM into a request to stop, so the frame loop ends and the game quits cleanly
// (saving) instead of dying mid-frame. While one lives, those signals only set a flag; the handlers
// that were there before come back when it ends. One at a time.

#include <csignal>

namespace dronegame {

class ShutdownSignals {
public:
    ShutdownSignals();
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;
    ~ShutdownSignals();

    bool StopRequested() const;
    // The signal that asked to stop, 0 for none.
    int Signal() const;

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

}  // namespace dronegame
