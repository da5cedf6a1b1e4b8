/*
 * Records the last SIGINT or SIGTERM in a process-wide flag that the accessors read, between the
 * constructor's swap of handlers and the destructor's restoring of them.
 */
#include "app/src/ShutdownSignals.h"

#include <stdexcept>
#include <string>

namespace dronegame {
namespace {

// Written only by the handler, which may do nothing else.
volatile std::sig_atomic_t stopSignal = 0;

void RequestStop(int signal) {
    stopSignal = signal;
}

void Install(int signal, struct sigaction& previous) {
    // Zeroed flags leave SA_RESTART off, so a blocking system call may return early with EINTR.
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    if (sigaction(signal, &action, &previous) != 0) {
        throw std::runtime_error("dronegame: cannot handle signal " + std::to_string(signal));
    }
}

}  // namespace

ShutdownSignals::ShutdownSignals() {
    // Cleared before the handlers go in, so a signal arriving during installation is kept.
    stopSignal = 0;
    Install(SIGINT, previousInterrupt);
    Install(SIGTERM, previousTerminate);
}

ShutdownSignals::~ShutdownSignals() {
    sigaction(SIGTERM, &previousTerminate, nullptr);
    sigaction(SIGINT, &previousInterrupt, nullptr);
}

bool ShutdownSignals::StopRequested() const {
    return stopSignal != 0;
}

int ShutdownSignals::Signal() const {
    return stopSignal;
}

}  // namespace dronegame
