/*
 * Looks at two environment variables, either of which is enough; one that is set but empty counts
 * as unset.
 */
#include "app/src/DisplayEnvironment.h"

#include <cstdlib>

namespace dronegame {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

}  // namespace dronegame
