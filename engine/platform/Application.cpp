/*
 * Checks the values the application is given before keeping them: an empty version stops
 * construction, and a frame rate of zero or below throws and leaves the previous rate in place.
 */
#include "engine/platform/Application.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

Application::Application(std::string version) : version(std::move(version)) {
    if (this->version.empty()) throw std::invalid_argument("Application: the version string is empty");
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        throw std::invalid_argument("Application::SetTargetFrameRate: " + std::to_string(framesPerSecond) +
                                    " is not a positive frame rate");
    }
    targetFrameRate = framesPerSecond;
}

}  // namespace engine
