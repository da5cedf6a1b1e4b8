#pragma once

// A world of quarter-second frames with objects made in its start scene.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/scene/World.h"

namespace engine::testing {

class VisualFixture : public ::testing::Test {
protected:
    static WorldSettings QuarterSecondFrames() {
        WorldSettings settings;
        settings.secondsPerFrame = 0.25;
        return settings;
    }

    GameObject& Object(std::string name) {
        return world.GetSceneManager().StartScene().CreateRoot(std::move(name));
    }
    void Frames(int count) { world.Step(count); }

    World world{QuarterSecondFrames()};
};

}  // namespace engine::testing
