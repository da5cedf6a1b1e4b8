/*
 * Runs the configuration loader on real files: first on the shipped content, then on temporary
 * copies damaged on purpose. The shipped tests ask for enough variety in the catalogue and for a
 * lossless trip through JSON. The loader tests edit a ConfigCopy through its Read and Write, load
 * it with LoadMessages and compare the exact list of messages. Together they show the stages of
 * loading: problems from reading the files and resolving assets are gathered, and content rules
 * are checked once the records could be read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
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
#include "tests/foundation/configs/ConfigLoading.h"

namespace Game::Configs {
namespace {

using Json = nlohmann::ordered_json;
using Scripts::Drone::DroneWeaponType;

// CTest names the source tree; run by hand from the repository, the current folder is it.
std::filesystem::path SourceDirectory() {
    // An empty variable counts as not set. The null test has to come first, since the second
    // condition reads the first character.
    const char* fromCTest = std::getenv("DRONE_SOURCE_DIR");
    return fromCTest != nullptr && *fromCTest != '\0' ? std::filesystem::path(fromCTest)
                                                      : std::filesystem::current_path();
}

engine::ContentRoot ShippedContent() {
    return engine::ContentRoot(SourceDirectory() / "content");
}

// Sorts the items into three groups in one pass and wants at least one in each. The reward flag
// outranks the price: an item with cost 0 that is a reward counts as rewarded, not as free.
template <class Item>
void ExpectFreePaidAndRewarded(const std::vector<Item>& items, const char* list) {
    bool free = false, paid = false, rewarded = false;
    for (const Item& item : items) {
        free = free || (item.cost == 0 && !item.isReward);
        paid = paid || (item.cost > 0 && !item.isReward);
        rewarded = rewarded || item.isReward;
        if (item.isReward) {
            // A non-fatal check, so one run lists all the rewarded items that lack the name.
            EXPECT_FALSE(item.forAnalyticName.empty())
                << list << " item " << item.ID << " has no ad placement";
        }
    }
    EXPECT_TRUE(free && paid && rewarded) << list;
}

TEST(ShippedConfigs, LoadAndKeepEveryContentRule) {
    // Declared outside the try block so that the libraries it owns still exist when asset handles
    // in config are used further down.
    std::unique_ptr<testing::ConfigLoading> loading;
    RootConfig config;
    try {
        loading = std::make_unique<testing::ConfigLoading>(ShippedContent());
        config = loading->Load();
    } catch (const engine::ContentError& error) {
        // FAIL returns from the test, so the checks below do not run on a configuration that was
        // not loaded.
        FAIL() << error.what();
    }

    const auto& levels = config.sceneConfig.environmentLevels;
    ASSERT_GE(levels.size(), 7u);
    std::set<std::pair<bool, bool>> laterKinds;
    // Skips the four tutorial levels, indices 0 to 3. The set gathers distinct pairs of attack and
    // night flags, of which four are possible and three are required; the minimum of seven levels
    // leaves three later ones, just enough to supply them.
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

    // Goes through the names registered for the enumeration, so a new effect type with a name
    // needs an entry in the shipped effects to pass. The null check is fatal because the handle is
    // dereferenced right after it.
    for (const auto& effect : engine::EnumNamesOf<EffectType>()) {
        const engine::ParticleEffectHandle* system = config.effectsConfig.GetActualEffect(effect.value);
        ASSERT_NE(system, nullptr) << effect.name;
        EXPECT_TRUE(system->IsSet()) << effect.name;
    }
    for (const MachineGunData& gun : catalogue.machineGunsData) {
        // Fatal, because the next line follows the handle with Get() to read the bullet's scale.
        ASSERT_TRUE(gun.bulletAsset.IsSet()) << gun.itemName;
        EXPECT_GT(gun.bulletAsset.Get().scale.x, 0.0f) << gun.bulletAsset.path;
        EXPECT_TRUE(gun.ViewPrefab.IsSet()) << gun.itemName;
        EXPECT_TRUE(gun.material.IsSet()) << gun.itemName;
    }
    for (const DroneData& drone : catalogue.dronesData) {
        EXPECT_TRUE(drone.DroneViewPrefab.IsSet() && drone.DroneSprite.IsSet() &&
                    drone.ProgressionSprite.IsSet())
            << drone.ID;
    }
    EXPECT_EQ(config.playerConfig.bulletPrefab.size(), 2u);
    for (const engine::TemplateHandle& bullet : config.playerConfig.bulletPrefab) {
        EXPECT_TRUE(bullet.IsSet()) << bullet.path;
    }
}

// Takes the loaded records through the writer, back through the reader and out as text again. A
// field that is written but read back differently changes the second text.
TEST(ShippedConfigs, WriteAndReadBackUnchanged) {
    const engine::ContentRoot root = ShippedContent();
    testing::ConfigLoading loading(root);
    const RootConfig config = loading.Load();
    const engine::Layers layers = engine::LoadLayers(root, RootConfigFiles::layers);
    const engine::JsonFieldWriter writer(layers);

    // The ordered JSON type keeps fields in the order they were written, so the comparison covers
    // order as well as values.
    Json written;
    writer.Write(config, written);
    const auto again =
        engine::ReadRecord<RootConfig>(written, "written", "", layers, loading.templates.Assets());
    // dump(2) indents by two spaces, which is the layout WriteText must produce for the texts to
    // match. Comparing text also avoids the need for an equality operator on the records.
    EXPECT_EQ(writer.WriteText(again), written.dump(2));
}

// A copy of the shipped configs, with the files they name, that a test may break.
class ConfigCopy {
public:
    // Copies whole folders, since loading resolves the assets that the records name; with the
    // configs alone, the missing files would add messages of their own. The shipped files are only
    // read.
    ConfigCopy() {
        for (const char* part : {"configs", "templates", "materials", "sprites", "animators"}) {
            std::filesystem::copy(SourceDirectory() / "content" / part, folder.Path() / part,
                                  std::filesystem::copy_options::recursive);
        }
    }
    engine::ContentRoot Root() const { return engine::ContentRoot(folder.Path()); }
    // Expected messages are built from this name because the copy lies in a temporary folder, not
    // under the source tree.
    std::string Name(std::string_view file) const { return Root().DisplayNameOf(file); }
    Json Read(std::string_view file) const { return Root().LoadJson(file); }
    void Write(std::string_view file, const std::string& text) const {
        engine::testing::WriteWholeFile(Root().PathOf(file), text);
    }

private:
    engine::testing::TemporaryDirectory folder;
};

// Returns the messages in the order of the error's issues, or an empty list when loading succeeds.
// The ConfigLoading constructor is inside the try block because it can throw the same error for a
// faulty layers file. Other kinds of exception pass through and fail the test.
std::vector<std::string> LoadMessages(const engine::ContentRoot& root) {
    try {
        testing::ConfigLoading(root).Load();
    } catch (const engine::ContentError& error) {
        std::vector<std::string> messages;
        for (const engine::ContentIssue& issue : error.Issues()) {
            messages.push_back(issue.Message());
        }
        return messages;
    }
    return {};
}

// Damages two files in different ways: one is valid JSON with a wrong field type, the other cannot
// be parsed. Both must be reported, so a file that fails does not stop the reading of the next.
TEST(RootConfigLoader, ReportsTheReadingProblemsOfEveryFileTogether) {
    const ConfigCopy copy;
    Json player = copy.Read(RootConfigFiles::player);
    player["moneyRewards"] = "lots";
    copy.Write(RootConfigFiles::player, player.dump());
    // The value after the colon is missing, so the parser meets the closing brace at column 17,
    // the position named in the expected message.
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
    // Index 5 is FireSourcesNumber, and 6 lies above the limit of 4. It is still a readable
    // number, so the fault is left for the content rules to find.
    drones["machineGunsData"][1]["Parameters"][5]["Value"] = 6;
    // Erasing index 6 drops the last of seven parameters and leaves six. The edits rely on the
    // shipped lists having at least two guns and three rockets.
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
    // The end of the expected message is the system's own wording for a missing file, so it
    // depends on the platform.
    std::filesystem::remove(copy.Root().PathOf(RootConfigFiles::effects));
    EXPECT_EQ(LoadMessages(copy.Root()),
              (std::vector<std::string>{copy.Name(RootConfigFiles::effects) +
                                        ": cannot read the file: No such file or directory"}));
}

// Every asset a record names is resolved at load: a missing file, or a file of another kind than the
// field's, is a problem at that field, and all of them are reported together.
TEST(RootConfigLoader, ReportsEveryAssetThatIsMissingOrOfTheWrongKind) {
    const ConfigCopy copy;
    Json player = copy.Read(RootConfigFiles::player);
    // This path names no file, while the later edits name files of the wrong kind, which gives a
    // different message.
    player["bulletPrefab"][1] = "templates/bullets/none.json";
    player["volumeMaterials"][0] = "sprites/drones/kestrel_icon.json";
    copy.Write(RootConfigFiles::player, player.dump());
    Json drones = copy.Read(RootConfigFiles::drones);
    drones["dronesData"][0]["DroneSprite"] = "templates/drones/kestrel.json";
    drones["machineGunsData"][0]["bulletAsset"] = "materials/guns/carbon.json";
    drones["machineGunsData"][1]["ViewPrefab"] = "configs/bullet-looks/tracer_red.json";
    copy.Write(RootConfigFiles::drones, drones.dump());
    Json effects = copy.Read(RootConfigFiles::effects);
    // A harder case: the file is a template, the right kind of file for an effect, but its root
    // object has no ParticleSystem. The expected message gives that as the reason.
    effects["effects"][0]["system"] = "templates/units/ally_soldier.json";
    copy.Write(RootConfigFiles::effects, effects.dump());

    const std::string playerFile = copy.Name(RootConfigFiles::player);
    const std::string dronesFile = copy.Name(RootConfigFiles::drones);
    // The order is part of the check: player, then drones, then effects, and within the drones
    // file the drone before the two guns.
    EXPECT_EQ(
        LoadMessages(copy.Root()),
        (std::vector<std::string>{
            playerFile + ": playerConfig.bulletPrefab[1]: no template file \"templates/bullets/none.json\"",
            playerFile +
                ": playerConfig.volumeMaterials[0]: \"sprites/drones/kestrel_icon.json\" is a sprite, "
                "expected a material",
            dronesFile + ": dronesConfig.dronesData[0].DroneSprite: \"templates/drones/kestrel.json\" is a "
                         "template, expected a sprite",
            dronesFile + ": dronesConfig.machineGunsData[0].bulletAsset: \"materials/guns/carbon.json\" is a "
                         "material, expected a BulletCustomizerAsset",
            dronesFile +
                ": dronesConfig.machineGunsData[1].ViewPrefab: \"configs/bullet-looks/tracer_red.json\" "
                "is a BulletCustomizerAsset, expected a template",
            copy.Name(RootConfigFiles::effects) +
                ": effectsConfig.effects[0].system: \"templates/units/ally_soldier.json\" is a template "
                "without a ParticleSystem on its root object, expected a particle effect"}));
}

TEST(RootConfigLoader, LayerNamesInMasksMustBeKnown) {
    const ConfigCopy copy;
    Json player = copy.Read(RootConfigFiles::player);
    // "Default" is a known layer and passes, so the message must single out entry 1 of the mask
    // rather than reject the whole field.
    player["gpMask"] = Json::array({"Default", "Clouds"});
    copy.Write(RootConfigFiles::player, player.dump());
    EXPECT_EQ(LoadMessages(copy.Root()),
              (std::vector<std::string>{copy.Name(RootConfigFiles::player) +
                                        ": playerConfig.gpMask[1]: unknown layer \"Clouds\""}));
}

}  // namespace
}  // namespace Game::Configs
