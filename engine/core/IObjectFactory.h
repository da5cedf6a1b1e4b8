#pragma once

// Builds the object tree of a template, detached (outside any scene), so no callback runs on a
// half-built tree; Instantiate places it and then wakes it. Content templates from files implement it.

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Services;

class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    // For messages: the template's name or path.
    virtual const std::string& Name() const = 0;
    virtual std::unique_ptr<GameObject> Build(Services& services) const = 0;
};

}  // namespace engine
