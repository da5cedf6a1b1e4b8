#pragma once

// A component field naming an object template by content path; scene and template files load it into
// the factory that builds it, so the component can instantiate it without a loader of its own.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/IObjectFactory.h"

namespace engine {

struct TemplateHandle {
    std::string path;
    // Null when the path is empty or the value was not loaded from a scene or template file.
    std::shared_ptr<const IObjectFactory> factory;

    bool IsSet() const { return factory != nullptr; }

    // Throws std::logic_error when nothing was loaded, naming the path.
    const IObjectFactory& Factory() const {
        if (!factory) {
            throw std::logic_error("TemplateHandle: no template is loaded" +
                                   (path.empty() ? std::string() : " for \"" + path + "\""));
        }
        return *factory;
    }

    // Equal when they name the same path and hold the same factory.
    friend bool operator==(const TemplateHandle& a, const TemplateHandle& b) {
        return a.path == b.path && a.factory == b.factory;
    }
};

}  // namespace engine
