#pragma once

// A content folder in a temporary directory, written by the test, with a world whose layers name
// "Unit" (8), a registry of the probe components, a template library over the folder and a data asset
// library that knows Inner records.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/DataAssetLibrary.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "tests/engine/content/ProbeComponents.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine::testing {

class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() {
        world.GetServices().GetLayers().Define(8, "Unit");
        RegisterProbeComponents(registry);
        dataAssets.Register<Inner>("Inner");
    }

    void Write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path path = directory.Path() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // How messages name a file of the folder.
    std::string Display(const std::string& relativePath) const { return root.DisplayNameOf(relativePath); }

    std::unique_ptr<GameObject> Build(const std::string& templatePath) {
        return library.Load(templatePath)->Build(world.GetServices());
    }

    // The message of the ContentError the action throws, or "no content error".
    static std::string ContentErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no content error";
    }

    TemporaryDirectory directory;
    World world;
    ComponentRegistry registry;
    ContentRoot root{directory.Path()};
    TemplateLibrary library{root, registry, world.GetServices()};
    DataAssetLibrary dataAssets{root, world.GetServices().GetLayers(), library.Assets()};
};

}  // namespace engine::testing
