/*
 * Each Build call makes a new detached root, lets the fill populate it if there is one, and passes
 * ownership to the caller.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/GameObject.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, Fill fill) : name(std::move(name)), fill(std::move(fill)) {}

std::unique_ptr<GameObject> ObjectTemplate::Build(Services& services) const {
    auto root = GameObject::CreateDetached(services, name);
    if (fill) fill(*root);
    return root;
}

}  // namespace engine
