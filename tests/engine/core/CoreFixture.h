#pragma once

// The engine services and one live scene, without the scene floor's frame loop: tests drive the
// registry's steps themselves.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Services.h"
#include "tests/engine/core/Recorder.h"

namespace engine::testing {

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        scene.SetLive(true);
        services.GetRegistry().SetDefaultScene(&scene);
    }

    GameObject& Root(std::string name) { return scene.CreateRoot(std::move(name)); }
    void EndFrame() { services.GetRegistry().RunDestroys(); }

    Services services;
    SceneRoots scene{services};
    Journal journal;
};

}  // namespace engine::testing
