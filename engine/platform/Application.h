#pragma once

#include <string>

#include "engine/platform/IApplication.h"

namespace engine {

// The local application facts: the build's version, reachability as a setting (on unless a test or
// the app turns it off), and the target frame rate as a plain value that the frame loop reads.
class Application final : public IApplication {
public:
    // The build's version (DRONE_APP_VERSION).
    Application();
    // Another version, for tests of the saved-record version rule.
    explicit Application(std::string version);

    const std::string& Version() const override { return version; }
    bool IsInternetReachable() const override { return internetReachable; }
    int TargetFrameRate() const override { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) override;

    void SetInternetReachable(bool reachable) { internetReachable = reachable; }

private:
    std::string version;
    bool internetReachable = true;
    int targetFrameRate = 60;
};

}  // namespace engine
