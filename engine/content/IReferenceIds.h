#pragma once

// The ids a writer names referenced game objects and components by, as scene and template files do.

#include <string>

namespace engine {

class Object;

class IReferenceIds {
public:
    virtual ~IReferenceIds() = default;
    // Empty when the object or component has no id.
    virtual std::string IdOf(const Object& target) const = 0;
};

}  // namespace engine
