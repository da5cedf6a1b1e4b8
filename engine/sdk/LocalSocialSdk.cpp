/*
 * Plays the part of a social SDK by deferring its callbacks through the current scheduler. Init
 * must come first: it stores the hide callback that HideGame and ShowGame report to, and its
 * deferred step sets the flag that ActivateApp checks.
 */
#include "engine/sdk/LocalSocialSdk.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

void LocalSocialSdk::Init(std::function<void()> onInitComplete,
                          std::function<void(bool isGameShown)> onHide) {
    ++initCount;
    onHideGame = std::move(onHide);
    // Copied now, so a later SetInitializationSucceeds affects only later Init calls.
    const bool succeeds = initializationSucceeds;
    Later("LocalSocialSdk::Init", [this, succeeds, onInitComplete = std::move(onInitComplete)] {
        // A failed repeat does not undo an earlier success, and the completion callback runs
        // either way.
        initialized = initialized || succeeds;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialSdk::ActivateApp() {
    if (!initialized) {
        Log::Warning("LocalSocialSdk: ActivateApp was called before the SDK was initialised; ignored");
        return;
    }
    ++activationCount;
}

void LocalSocialSdk::HideGame() {
    ReportGameShown(false, "LocalSocialSdk::HideGame");
}

void LocalSocialSdk::ShowGame() {
    ReportGameShown(true, "LocalSocialSdk::ShowGame");
}

void LocalSocialSdk::ReportGameShown(bool isGameShown, const char* caller) {
    if (initCount == 0) throw std::logic_error(std::string(caller) + ": Init has not been called");
    Later(caller, [this, isGameShown] {
        if (onHideGame) onHideGame(isGameShown);
    });
}

void LocalSocialSdk::Later(const char* caller, std::function<void()> step) {
    auto& scheduler = RequireCurrentScheduler(caller);
    // Keeping the handle ties the step, which captures this, to the object's lifetime.
    pendingCallbacks.Add(scheduler.Schedule(TimeKind::Unscaled, 0.0, std::move(step)));
}

}  // namespace engine
