#pragma once

// A world wired as the application wires one for content: the engine's component types, the template
// library and the asset libraries beside it, over this folder's fixtures.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/content-registry/AssetLibraries.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace engine::testing {

class AssetLibraryFixture : public ::testing::Test {
protected:
    AssetLibraryFixture() {
        RegisterEngineComponents(components);
        world.GetServices().Provide(templates);
    }

    static ContentRoot Fixtures() {
        return ContentRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
    }

    std::string Display(const std::string& path) const { return root.DisplayNameOf(path); }

    // The message of the ContentError the action throws, or "no content error".
    static std::string ContentErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no content error";
    }

    ContentRoot root = Fixtures();
    World world;
    ComponentRegistry components;
    TemplateLibrary templates{root, components, world.GetServices()};
    AssetLibraries assets{templates};
    MaterialLibrary& materials = assets.Materials();
    AnimatorControllerLibrary& controllers = assets.Controllers();
    SpriteLibrary& sprites = assets.Sprites();
};

}  // namespace engine::testing
