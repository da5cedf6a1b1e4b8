#pragma once

// Where scenes come from, by name: the content loader, or scenes written in code for tests.

#include <string>

namespace engine {

class Scene;
class World;

class ISceneSource {
public:
    virtual ~ISceneSource() = default;

    virtual bool Has(const std::string& name) const = 0;
    // The scene's position in the game's scene list; -1 when it has none.
    virtual int BuildIndexOf(const std::string& name) const = 0;
    // Creates the scene's objects. The scene is not live yet, so nothing awakes until it has been
    // handed to the scene listeners (injection) and activated.
    virtual void Populate(Scene& scene, World& world) const = 0;
};

}  // namespace engine
