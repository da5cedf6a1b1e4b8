/*
 * Builds a layer table from a JSON file in two passes over its entries. The file is first read
 * into plain records, where wrong shapes already throw. The first pass checks and names layers,
 * and the second turns off collisions between the named ones. Problems from both passes are
 * collected and thrown together, so the table is returned only when there are none.
 */
#include "engine/content/LayersFile.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/JsonFieldReader.h"

namespace engine {
namespace {

struct LayerName {
    // An entry without an index keeps -1, which the range check in LoadLayers then reports.
    int index = -1;
    std::string name;
    // Layers whose colliders never touch or trigger this one's; the matrix is symmetric.
    std::vector<std::string> ignores;

    static void DescribeFields(FieldTable<LayerName>& table) {
        table.Field("index", &LayerName::index)
            .Field("name", &LayerName::name)
            .Field("ignores", &LayerName::ignores);
    }
};

struct LayerNames {
    std::vector<LayerName> layers;

    static void DescribeFields(FieldTable<LayerNames>& table) { table.Field("layers", &LayerNames::layers); }
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string PathOf(std::size_t entry) {
    return "layers[" + std::to_string(entry) + "]";
}

}  // namespace

Layers LoadLayers(const ContentRoot& root, std::string_view relativePath) {
    const std::string file = root.DisplayNameOf(relativePath);
    const Layers builtIn;
    const auto listed = ReadRecord<LayerNames>(root.LoadJson(relativePath), file, "", builtIn);
    Layers layers;
    // Marks only the indexes this file has named, so a name the table already had for an index
    // does not count as a duplicate.
    std::vector<bool> namedHere(Layers::count, false);
    std::vector<ContentIssue> issues;
    // Entries that named their layer, so their ignores are read once every name is known.
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < listed.layers.size(); ++i) {
        const LayerName& entry = listed.layers[i];
        const std::string path = PathOf(i);
        // This check comes before the others because they use the index to look into namedHere and
        // the layer table.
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
        // A name may belong to one index only, but repeating the name an index already has is
        // accepted.
        if (layers.Has(entry.name) && layers.NameToLayer(entry.name) != entry.index) {
            issues.push_back({file, path + ".name",
                              Quoted(entry.name) + " already names layer " +
                                  std::to_string(layers.NameToLayer(entry.name))});
            continue;
        }
        layers.Define(entry.index, entry.name);
        namedHere[static_cast<std::size_t>(entry.index)] = true;
        named.push_back(i);
    }
    // Ignores wait for this second pass so they can name later entries. If entry 0 names layer 8
    // "Unit" and ignores "Effects", and entry 1 names layer 9 "Effects", this pass calls
    // SetCollides(8, 9, false). The name of an entry rejected above is reported here as unknown,
    // unless the table has it anyway.
    for (const std::size_t i : named) {
        const LayerName& entry = listed.layers[i];
        for (std::size_t j = 0; j < entry.ignores.size(); ++j) {
            const std::string& other = entry.ignores[j];
            if (other.empty() || !layers.Has(other)) {
                issues.push_back({file, PathOf(i) + ".ignores[" + std::to_string(j) + "]",
                                  "unknown layer " + Quoted(other)});
                continue;
            }
            layers.Collisions().SetCollides(entry.index, layers.NameToLayer(other), false);
        }
    }
    ThrowIfAny(std::move(issues));
    return layers;
}

}  // namespace engine
