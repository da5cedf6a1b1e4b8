#pragma once

// Data assets: records of registered types (a bullet's look, ...) authored in files of their own,
// {"kind": "<Type>", <the type's fields>}. Fields and configuration records name them by path and hold
// a DataAssetHandle<Type>; each file is read once and shared by every field naming it, and a file of
// another kind or type is a problem of the field that names it.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/AssetCatalog.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/core/Layers.h"

namespace engine {

class DataAssetLibrary {
public:
    // Resolves data assets for the catalogue, and reads their own asset fields through it; the layers
    // and the catalogue must outlive the library, and the library the catalogue's use of it.
    DataAssetLibrary(ContentRoot root, const Layers& layers, AssetCatalog& catalog);
    DataAssetLibrary(const DataAssetLibrary&) = delete;
    DataAssetLibrary& operator=(const DataAssetLibrary&) = delete;

    // The type's files say `name` as their kind. A name or a class registered twice throws
    // std::logic_error.
    template <DescribedRecord Data>
    void Register(std::string name) {
        Add(std::move(name), std::type_index(typeid(Data*)),
            [](const nlohmann::ordered_json& document, const std::string& file, const Layers& layers,
               IAssetResolver& assets) -> std::shared_ptr<void> {
                return std::make_shared<Data>(ReadRecord<Data>(document, file, "", layers, assets));
            });
    }

    // The record of class `type` (a pointer type, as fields give it) in the file: a bad path, a missing file,
    // a file of another kind or type, or a cycle of data assets comes back as the problem; faults inside the
    // file throw ContentError naming it. A class that was never registered throws std::logic_error.
    AssetResolution Find(std::type_index type, std::string_view path);

    // In registration order.
    std::vector<std::string_view> Names() const;

private:
    using Read = std::function<std::shared_ptr<void>(const nlohmann::ordered_json&, const std::string&,
                                                     const Layers&, IAssetResolver&)>;
    struct Type {
        std::string name;
        std::type_index type;
        Read read;
    };
    struct Loaded {
        const Type* type;
        std::shared_ptr<void> record;
    };

    void Add(std::string name, std::type_index type, Read read);
    const Type* TypeOf(std::type_index type) const;

    ContentRoot root;
    const Layers& layers;
    AssetCatalog& catalog;
    std::vector<std::unique_ptr<Type>> types;
    std::unordered_map<std::string, Loaded> loaded;
    std::vector<std::string> reading;
};

}  // namespace engine
