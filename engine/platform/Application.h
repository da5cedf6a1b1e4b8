#pragma once

#include <string>

#include "engine/platform/IApplication.h"

namespace engine {

// The local application facts: the version the application is given by its build, reachability as a
// setting (on unless a test or the app turns it off), and the target frame rate as a plain value that the
// frame loop reads.
class Application final : public IApplication {
public:
    // Throws std::invalid_argument when the version is empty.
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
