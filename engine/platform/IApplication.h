#pragma once

#include <string>

namespace engine {

// Facts about the running application that the game asks the platform for.
class IApplication {
public:
    virtual ~IApplication() = default;

    // The application's version, "major.minor" with optional further parts.
    virtual const std::string& Version() const = 0;
    // Whether the device can reach the internet by any kind of connection.
    virtual bool IsInternetReachable() const = 0;
    // The frame rate the frame loop aims for.
    virtual int TargetFrameRate() const = 0;
    // Asks the frame loop for another frame rate.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace engine
