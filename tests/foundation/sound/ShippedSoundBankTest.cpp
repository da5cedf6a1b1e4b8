/*
 * Loads the repository's real sound configuration and sound bank and checks them against each
 * other. It guards content rather than code, so an edit to either file can make it fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/SoundBankFile.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "foundation/configs/RootConfigFiles.h"
#include "foundation/configs/RootConfigLoader.h"
#include "foundation/sound/SoundRouting.h"
#include "tests/foundation/configs/ConfigLoading.h"

namespace Game::Scripts::Infrastructure {
namespace {

// The environment variable wins when it is set and not empty; otherwise the current directory is
// used, so a run by hand must start in the source root.
engine::ContentRoot ShippedContent() {
    const char* fromCTest = std::getenv("DRONE_SOURCE_DIR");
    const std::filesystem::path source = fromCTest != nullptr && *fromCTest != '\0'
                                             ? std::filesystem::path(fromCTest)
                                             : std::filesystem::current_path();
    return engine::ContentRoot(source / "content");
}

// Every sound the configuration names has a group, and the sounds stopped by bus sit on their bus.
TEST(ShippedSoundBank, routes_every_configured_sound) {
    const engine::ContentRoot root = ShippedContent();
    try {
        Configs::testing::ConfigLoading loading(root);
        const Configs::RootConfig config = loading.Load();
        const engine::SoundBank bank = engine::LoadSoundBank(root, "audio/sound-bank.json");
        // Issues are gathered into one string, so a single failure lists them all.
        std::string problems;
        for (const auto& issue :
             SoundRoutingIssues(config.soundConfig, bank, Configs::RootConfigFiles::In(root).soundConfig)) {
            problems += issue.Message() + "\n";
        }
        EXPECT_EQ(problems, "");
    } catch (const engine::ContentError& error) {
        FAIL() << error.what();
    }
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
