/*
 * Reads data asset files on demand and keeps each record by its path. The constructor hooks Find
 * into the catalogue, and Find passes the catalogue on to the type's reader, so a data asset
 * naming another one comes back into Find while the first is still being read. The reading stack
 * follows that nesting and exposes cycles. Types have to be registered before a field asks for
 * them.
 */
#include "engine/content/DataAssetLibrary.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/content/AssetFileKind.h"
#include "engine/content/ContentPath.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

DataAssetLibrary::DataAssetLibrary(ContentRoot root, const Layers& layers, AssetCatalog& catalog)
    : root(std::move(root)), layers(layers), catalog(catalog) {
    catalog.Add(AssetKind::DataAsset, std::nullopt,
                [this](std::type_index type, std::string_view path) { return Find(type, path); });
}

// Both checks run before anything is stored, so a refused registration leaves the list as it was.
void DataAssetLibrary::Add(std::string name, std::type_index type, Read read) {
    for (const auto& known : types) {
        if (known->name == name) {
            throw std::logic_error("DataAssetLibrary: the data asset type \"" + name +
                                   "\" is registered twice");
        }
        if (known->type == type) {
            throw std::logic_error("DataAssetLibrary: a class registered as \"" + known->name +
                                   "\" is registered again as \"" + name + "\"");
        }
    }
    if (name.empty() || name == kTemplateKind) {
        throw std::logic_error("DataAssetLibrary: \"" + name + "\" cannot name a data asset type");
    }
    // Held by pointer so that the Type addresses kept in loaded stay valid when the vector grows.
    types.push_back(std::make_unique<Type>(Type{std::move(name), type, std::move(read)}));
}

const DataAssetLibrary::Type* DataAssetLibrary::TypeOf(std::type_index type) const {
    for (const auto& known : types) {
        if (known->type == type) return known.get();
    }
    return nullptr;
}

AssetResolution DataAssetLibrary::Find(std::type_index type, std::string_view path) {
    const Type* wanted = TypeOf(type);
    if (wanted == nullptr) {
        throw std::logic_error(std::string("DataAssetLibrary: a field holds ") + type.name() +
                               ", which is not a registered data asset type");
    }
    const std::string key(path);
    if (const auto cached = loaded.find(key); cached != loaded.end()) {
        // The file is not read again: its recorded type already tells whether this field may hold
        // it.
        if (cached->second.type != wanted)
            return {nullptr, WrongKindProblem(path, cached->second.type->name, wanted->name)};
        return {cached->second.record, {}};
    }
    if (!IsContentRelativePath(path)) {
        return {nullptr, Quoted(path) + " is not a relative path inside the content directory"};
    }
    if (std::find(reading.begin(), reading.end(), key) != reading.end()) {
        std::string chain;
        // Starts at the first visit of key, leaving out files that only lead to the cycle: with x,
        // a, b being read, asking for a gives a -> b -> a.
        for (auto at = std::find(reading.begin(), reading.end(), key); at != reading.end(); ++at) {
            chain += *at + " -> ";
        }
        return {nullptr, "cyclic data asset: " + chain + key};
    }
    std::error_code status;
    if (!std::filesystem::is_regular_file(root.PathOf(path), status)) {
        return {nullptr, "no data asset file " + Quoted(path)};
    }
    nlohmann::ordered_json document = root.LoadJson(path);
    if (const std::string declared = DeclaredKindOf(document); declared != wanted->name) {
        return {nullptr, WrongKindProblem(path, declared, wanted->name)};
    }
    // Removed because it is no field of the record and would be reported as unknown.
    document.erase(std::string(kAssetKindKey));
    reading.push_back(key);
    std::shared_ptr<void> record;
    try {
        record = wanted->read(document, root.DisplayNameOf(path), layers, catalog);
    } catch (...) {
        // Popped on failure too, or a later request would look like a cycle. Nothing is cached
        // then, so that request reads the file again.
        reading.pop_back();
        throw;
    }
    reading.pop_back();
    loaded.emplace(key, Loaded{wanted, record});
    return {std::move(record), {}};
}

std::vector<std::string_view> DataAssetLibrary::Names() const {
    std::vector<std::string_view> names;
    for (const auto& known : types) names.push_back(known->name);
    return names;
}

}  // namespace engine
