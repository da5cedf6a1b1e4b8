#pragma once

// A template written in code: a named root that a function fills with components and children.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/IObjectFactory.h"

namespace engine {

class ObjectTemplate : public IObjectFactory {
public:
    using Fill = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Fill fill);

    const std::string& Name() const override { return name; }
    std::unique_ptr<GameObject> Build(Services& services) const override;

private:
    std::string name;
    Fill fill;
};

}  // namespace engine
