#pragma once

// The world system through which an open viewer draws each frame at the render hook (after the camera
// rig, before deferred destruction). It holds the drawer weakly: once the viewer closes, the world
// runs on and nothing is drawn; a viewer opened later attaches its own drawer.

#include <memory>
#include <utility>

#include "engine/core/IWorldSystem.h"
#include "engine/render/IFrameDrawer.h"

namespace engine {

class ViewerBackend final : public IWorldSystem {
public:
    explicit ViewerBackend(std::weak_ptr<IFrameDrawer> drawer) : drawer(std::move(drawer)) {}

    void Attach(std::weak_ptr<IFrameDrawer> newDrawer) { drawer = std::move(newDrawer); }

    void OnRender() override {
        if (const auto live = drawer.lock()) live->DrawFrame();
    }

private:
    std::weak_ptr<IFrameDrawer> drawer;
};

}  // namespace engine
