#pragma once

// The assets of one kind that a world read from content files, by content path: each file is read once,
// and every field naming the path gets the same asset. A file must say it is of the kind ("kind").

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/content-registry/AssetLookup.h"
#include "engine/content/AssetFileKind.h"
#include "engine/content/ContentRoot.h"

namespace engine {

// Why `path` cannot name a `kind` file ("material", "sprite" ...): not a relative path inside the content
// directory, or no such file; empty when it can.
std::string AssetPathProblem(const ContentRoot& root, std::string_view path, std::string_view kind);

// The file's document without its "kind", or why it is not a `kind` file; throws ContentError for a
// file that is no JSON.
struct KindedDocument {
    std::shared_ptr<nlohmann::ordered_json> document;
    std::string problem;
};
KindedDocument LoadKindedDocument(const ContentRoot& root, std::string_view path, std::string_view kind);

template <class Asset>
class AssetFileCache {
public:
    AssetFileCache(ContentRoot root, std::string kind) : root(std::move(root)), kind(std::move(kind)) {}

    const ContentRoot& Root() const { return root; }

    // `read(document, path, fileDisplayName)` makes the asset from the file's document (without its
    // "kind") the first time a path is asked for; it throws ContentError for a faulty file. A bad path, a
    // missing file or one of another kind comes back as the problem.
    template <class Read>
    AssetLookup<Asset> Find(std::string_view path, Read&& read) {
        const std::string key(path);
        if (const auto cached = loaded.find(key); cached != loaded.end()) return {cached->second, {}};
        KindedDocument file = LoadKindedDocument(root, path, kind);
        if (!file.problem.empty()) return {nullptr, std::move(file.problem)};
        std::shared_ptr<Asset> asset = read(*file.document, key, root.DisplayNameOf(path));
        loaded.emplace(key, asset);
        return {std::move(asset), {}};
    }

    // The path of the first loaded asset `matches` accepts; empty when none does.
    template <class Matches>
    std::string PathOf(Matches&& matches) const {
        for (const auto& [path, held] : loaded) {
            if (matches(*held)) return path;
        }
        return {};
    }

private:
    ContentRoot root;
    std::string kind;
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;
};

}  // namespace engine
