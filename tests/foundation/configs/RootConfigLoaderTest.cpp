#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/content/LayersFile.h"
#include "foundation/configs/RootConfigFiles.h"
#include "foundation/configs/RootConfigLoader.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace Game::Configs {
namespace {

using Json = nlohmann::ordered_json;
using Scripts::Drone::DroneWeaponType;

// CTest names the source tree; run by hand from the repository, the current folder is it.
std::filesystem::path SourceDirectory() {
    const char* fromCTest = std::getenv("DRONE_SOURCE_DIR");
    return fromCTest != nullptr && *fromCTest != '\0' ? std::filesystem::path(fromCTest)
                                                      : std::filesystem::current_path();
}

engine::ContentRoot ShippedContent() {
    return engine::ContentRoot(SourceDirectory() / "content");
}

template <class Item>
void ExpectFreePaidAndRewarded(const std::vector<Item>& items, const char* list) {
    bool free = false, paid = false, rewarded = false;
    for (const Item& item : items) {
        free = free || (item.cost == 0 && !item.isReward);
        paid = paid || (item.cost > 0 && !item.isReward);
        rewarded = rewarded || item.isReward;
        if (item.isReward) {
            EXPECT_FALSE(item.forAnalyticName.empty())
                << list << " item " << item.ID << " has no ad placement";
        }
    }
    EXPECT_TRUE(free && paid && rewarded) << list;
}

TEST(ShippedConfigs, LoadAndKeepEveryContentRule) {
    RootConfig config;
    try {
        config = LoadRootConfig(ShippedContent());
    } catch (const engine::ContentError& error) {
        FAIL() << error.what();
    }

    const auto& levels = config.sceneConfig.environmentLevels;
    ASSERT_GE(levels.size(), 7u);
    std::set<std::pair<bool, bool>> laterKinds;
    for (std::size_t i = 4; i < levels.size(); ++i) {
        laterKinds.insert({levels[i].isAttack, levels[i].isNight});
    }
    EXPECT_GE(laterKinds.size(), 3u) << "the levels after the tutorial mix attack, defend, day and night";

    const DronesConfig& catalogue = config.dronesConfig;
    EXPECT_GE(catalogue.dronesData.size(), 5u);
    EXPECT_GE(catalogue.machineGunsData.size(), 7u);
    EXPECT_GE(catalogue.rocketsData.size(), 3u);
    ExpectFreePaidAndRewarded(catalogue.dronesData, "dronesData");
    ExpectFreePaidAndRewarded(catalogue.machineGunsData, "machineGunsData");
    ExpectFreePaidAndRewarded(catalogue.rocketsData, "rocketsData");
    EXPECT_NE(catalogue.GetSpecialWeaponData(DroneWeaponType::SpecialRocket), nullptr);
    EXPECT_NE(catalogue.GetSpecialWeaponData(DroneWeaponType::ArtilleryStrike), nullptr);

    for (const auto& effect : engine::EnumNamesOf<EffectType>()) {
        EXPECT_NE(config.effectsConfig.GetActualEffect(effect.value), nullptr) << effect.name;
    }
    for (const MachineGunData& gun : catalogue.machineGunsData) {
        EXPECT_TRUE(std::filesystem::is_regular_file(ShippedContent().PathOf(gun.bulletAsset.path)))
            << gun.bulletAsset.path;
    }
}

TEST(ShippedConfigs, WriteAndReadBackUnchanged) {
    const engine::ContentRoot root = ShippedContent();
    const RootConfig config = LoadRootConfig(root);
    const engine::Layers layers = engine::LoadLayers(root, RootConfigFiles::layers);
    const engine::JsonFieldWriter writer(layers);

    Json written;
    writer.Write(config, written);
    const auto again = engine::ReadRecord<RootConfig>(written, "written", "", layers);
    EXPECT_EQ(writer.WriteText(again), written.dump(2));
}

// A copy of the shipped configs that a test may break.
class ConfigCopy {
public:
    ConfigCopy() {
        std::filesystem::copy(SourceDirectory() / "content" / "configs", folder.Path() / "configs",
                              std::filesystem::copy_options::recursive);
    }
    engine::ContentRoot Root() const { return engine::ContentRoot(folder.Path()); }
    std::string Name(std::string_view file) const { return Root().DisplayNameOf(file); }
    Json Read(std::string_view file) const { return Root().LoadJson(file); }
    void Write(std::string_view file, const std::string& text) const {
        engine::testing::WriteWholeFile(Root().PathOf(file), text);
    }

private:
    engine::testing::TemporaryDirectory folder;
};

std::vector<std::string> LoadMessages(const engine::ContentRoot& root) {
    try {
        LoadRootConfig(root);
    } catch (const engine::ContentError& error) {
        std::vector<std::string> messages;
        for (const engine::ContentIssue& issue : error.Issues()) {
            messages.push_back(issue.Message());
        }
        return messages;
    }
    return {};
}

TEST(RootConfigLoader, ReportsTheReadingProblemsOfEveryFileTogether) {
    const ConfigCopy copy;
    Json player = copy.Read(RootConfigFiles::player);
    player["moneyRewards"] = "lots";
    copy.Write(RootConfigFiles::player, player.dump());
    copy.Write(RootConfigFiles::sounds, "{\"droneComing\": }");

    EXPECT_EQ(
        LoadMessages(copy.Root()),
        (std::vector<std::string>{
            copy.Name(RootConfigFiles::player) + ": playerConfig.moneyRewards: expected a list, got a string",
            copy.Name(RootConfigFiles::sounds) +
                ": malformed JSON at line 1, column 17: syntax error while parsing value - unexpected '}'; "
                "expected '[', '{', or a literal"}));
}

TEST(RootConfigLoader, ChecksTheContentRulesOnceTheRecordsRead) {
    const ConfigCopy copy;
    Json drones = copy.Read(RootConfigFiles::drones);
    drones["machineGunsData"][1]["Parameters"][5]["Value"] = 6;
    drones["rocketsData"][2]["Parameters"].erase(6);
    copy.Write(RootConfigFiles::drones, drones.dump());

    const std::string file = copy.Name(RootConfigFiles::drones);
    EXPECT_EQ(
        LoadMessages(copy.Root()),
        (std::vector<std::string>{
            file + ": dronesConfig.machineGunsData[1].Parameters[5].Value: FireSourcesNumber must be within "
                   "1..4, got 6",
            file + ": dronesConfig.rocketsData[2].Parameters: expected 7 parameters, one per "
                   "RocketParameterType, got 6"}));
}

TEST(RootConfigLoader, AMissingFileIsNamed) {
    const ConfigCopy copy;
    std::filesystem::remove(copy.Root().PathOf(RootConfigFiles::effects));
    EXPECT_EQ(LoadMessages(copy.Root()),
              (std::vector<std::string>{copy.Name(RootConfigFiles::effects) +
                                        ": cannot read the file: No such file or directory"}));
}

TEST(RootConfigLoader, LayerNamesInMasksMustBeKnown) {
    const ConfigCopy copy;
    Json player = copy.Read(RootConfigFiles::player);
    player["gpMask"] = Json::array({"Default", "Clouds"});
    copy.Write(RootConfigFiles::player, player.dump());
    EXPECT_EQ(LoadMessages(copy.Root()),
              (std::vector<std::string>{copy.Name(RootConfigFiles::player) +
                                        ": playerConfig.gpMask[1]: unknown layer \"Clouds\""}));
}

}  // namespace
}  // namespace Game::Configs
