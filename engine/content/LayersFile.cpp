#include "engine/content/LayersFile.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/JsonFieldReader.h"

namespace engine {
namespace {

struct LayerName {
    int index = -1;
    std::string name;

    static void DescribeFields(FieldTable<LayerName>& table) {
        table.Field("index", &LayerName::index).Field("name", &LayerName::name);
    }
};

struct LayerNames {
    std::vector<LayerName> layers;

    static void DescribeFields(FieldTable<LayerNames>& table) { table.Field("layers", &LayerNames::layers); }
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

Layers LoadLayers(const ContentRoot& root, std::string_view relativePath) {
    const std::string file = root.DisplayNameOf(relativePath);
    const Layers builtIn;
    const auto listed = ReadRecord<LayerNames>(root.LoadJson(relativePath), file, "", builtIn);
    Layers layers;
    std::vector<bool> namedHere(Layers::count, false);
    std::vector<ContentIssue> issues;
    for (std::size_t i = 0; i < listed.layers.size(); ++i) {
        const LayerName& entry = listed.layers[i];
        const std::string path = "layers[" + std::to_string(i) + "]";
        if (entry.index < 0 || entry.index >= Layers::count) {
            issues.push_back({file, path + ".index",
                              "expected a layer index within 0..31, got " + std::to_string(entry.index)});
            continue;
        }
        if (namedHere[static_cast<std::size_t>(entry.index)]) {
            issues.push_back({file, path + ".index",
                              "layer " + std::to_string(entry.index) + " is already named " +
                                  Quoted(layers.LayerToName(entry.index))});
            continue;
        }
        if (entry.name.empty()) {
            issues.push_back({file, path + ".name", "must not be empty"});
            continue;
        }
        if (layers.Has(entry.name) && layers.NameToLayer(entry.name) != entry.index) {
            issues.push_back({file, path + ".name",
                              Quoted(entry.name) + " already names layer " +
                                  std::to_string(layers.NameToLayer(entry.name))});
            continue;
        }
        layers.Define(entry.index, entry.name);
        namedHere[static_cast<std::size_t>(entry.index)] = true;
    }
    ThrowIfAny(std::move(issues));
    return layers;
}

}  // namespace engine
