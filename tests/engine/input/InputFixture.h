#pragma once

// A world with the Input system, a resolver that knows a few named screen points, and helpers that
// step frames and describe the frame's touches as text.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/World.h"

namespace engine::testing {

class NamedPoints final : public IScreenPointResolver {
public:
    std::optional<Vector2> ScreenPointOf(std::string_view path) const override {
        const auto found = points.find(path);
        if (found == points.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, Vector2, std::less<>> points;
};

// "id phase (x, y) d(dx, dy)", whole pixels.
inline std::string Describe(const Touch& touch) {
    const auto number = [](float value) { return std::to_string(static_cast<int>(value)); };
    return std::to_string(touch.fingerId) + " " + std::string(TouchPhaseName(touch.phase)) + " (" +
           number(touch.position.x) + ", " + number(touch.position.y) + ") d(" +
           number(touch.deltaPosition.x) + ", " + number(touch.deltaPosition.y) + ")";
}

using Frames = std::vector<std::vector<std::string>>;

class InputFixture : public ::testing::Test {
protected:
    ScriptedInputSource& Play(std::string_view stream) {
        return input.AddSource(ScriptedInputSource::FromText(stream, "test.jsonl"));
    }

    std::vector<std::string> Touches() const {
        std::vector<std::string> described;
        for (const Touch& touch : input.Touches()) described.push_back(Describe(touch));
        return described;
    }

    // Steps the frames and gives each one's touches.
    std::vector<std::vector<std::string>> StepAndRecord(int frames) {
        std::vector<std::vector<std::string>> recorded;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            recorded.push_back(Touches());
        }
        return recorded;
    }

    World world;
    Input& input = world.AddSystem<Input>(world.GetTime());
    NamedPoints named;
    DisposablePtr namedRegistration = input.AddPathResolver(named);
};

}  // namespace engine::testing
