#pragma once

// What reference fields resolve against while a scene or template file is read: the objects and
// components of the file by id, and templates by content path.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/IObjectFactory.h"

namespace engine {

class Object;

// The template a path loads to, or why it cannot be used from here (no such file, a cycle).
struct TemplateLookup {
    std::shared_ptr<const IObjectFactory> factory;
    std::string problem;
};

class IFieldReferences {
public:
    virtual ~IFieldReferences() = default;
    // The game object or component of the file with that id; null when none has it.
    virtual Object* FindById(std::string_view id) const = 0;
    // Loads on first use. Problems inside the template file itself throw ContentError naming that file.
    virtual TemplateLookup LoadTemplate(std::string_view path) const = 0;
};

}  // namespace engine
