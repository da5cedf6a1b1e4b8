/*
 * Builds the root config in stages: the layers first, then the five record files, then the rules
 * that span records. All stages after the layers share one issue list, which decides at the end
 * whether the config is returned or an error is thrown.
 */
#include "foundation/configs/RootConfigLoader.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/LayersFile.h"
#include "foundation/configs/ContentRules.h"
#include "foundation/configs/RootConfigFiles.h"
#include "foundation/shared/BulletCustomizerAsset.h"

namespace Game::Configs {
namespace {

// Reads one record file, keeping its problems with those of the other files so all are reported at once.
template <class Record>
void ReadRecordFile(const engine::ContentRoot& root, std::string_view relativePath,
                    std::string_view recordName, const engine::Layers& layers, engine::IAssetResolver& assets,
                    Record& record, std::vector<engine::ContentIssue>& issues) {
    // The catch sits inside this function so that one unreadable file does not stop the files
    // after it. Only ContentError is gathered; another exception type ends the whole load.
    try {
        const nlohmann::ordered_json json = root.LoadJson(relativePath);
        engine::JsonFieldReader reader(root.DisplayNameOf(relativePath), layers, assets);
        reader.Read(json, recordName, record);
        // The reader collects field problems instead of handing them over by exception, so they
        // must be taken out here before it goes out of scope.
        for (engine::ContentIssue& issue : reader.TakeIssues()) {
            issues.push_back(std::move(issue));
        }
    } catch (const engine::ContentError& error) {
        issues.insert(issues.end(), error.Issues().begin(), error.Issues().end());
    }
}

}  // namespace

void RegisterConfigDataAssets(engine::DataAssetLibrary& library) {
    library.Register<Scripts::Drone::BulletCustomizerAsset>("BulletCustomizerAsset");
}

RootConfig LoadRootConfig(const engine::ContentRoot& root, engine::IAssetResolver& assets) {
    // Read first because every record reader needs the layers. It stands outside the gathering
    // catch, so an exception here ends the load before any record is read.
    const engine::Layers layers = engine::LoadLayers(root, RootConfigFiles::layers);
    RootConfig config;
    std::vector<engine::ContentIssue> issues;
    ReadRecordFile(root, RootConfigFiles::scenes, "sceneConfig", layers, assets, config.sceneConfig, issues);
    ReadRecordFile(root, RootConfigFiles::player, "playerConfig", layers, assets, config.playerConfig,
                   issues);
    ReadRecordFile(root, RootConfigFiles::drones, "dronesConfig", layers, assets, config.dronesConfig,
                   issues);
    ReadRecordFile(root, RootConfigFiles::effects, "effectsConfig", layers, assets, config.effectsConfig,
                   issues);
    ReadRecordFile(root, RootConfigFiles::sounds, "soundConfig", layers, assets, config.soundConfig, issues);
    // Rules on records that did not read cleanly would mostly repeat the reading problems.
    if (issues.empty()) {
        issues = CheckContentRules(config, RootConfigFiles::In(root));
    }
    // Must come before the return: it is the one point where gathered issues, from reading or from
    // the rules, stop a faulty config from reaching the caller.
    engine::ThrowIfAny(std::move(issues));
    return config;
}

}  // namespace Game::Configs
