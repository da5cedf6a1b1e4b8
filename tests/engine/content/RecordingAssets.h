#pragma once

// An asset resolver for reader tests on this floor, where no asset library exists: it records what each
// asset field asks for and resolves every path to "loaded, but nothing to hold", except the paths it is
// told are missing.

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/IAssetResolver.h"

namespace engine::testing {

class RecordingAssets final : public IAssetResolver {
public:
    struct Request {
        AssetKind kind;
        std::type_index type;
        std::string path;
    };

    AssetResolution Resolve(AssetKind kind, std::type_index type, std::string_view path) override {
        requests.push_back({kind, type, std::string(path)});
        if (missing.contains(std::string(path))) return {nullptr, "no file \"" + std::string(path) + "\""};
        return {};
    }

    std::set<std::string> missing;
    std::vector<Request> requests;
};

}  // namespace engine::testing
