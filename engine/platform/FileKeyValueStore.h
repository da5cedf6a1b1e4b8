#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/IKeyValueStore.h"

namespace engine {

// The key-value store kept as one JSON object of strings in store.json of the data directory.
// Every set and delete is written through at once and atomically, so Save has nothing left to do.
class FileKeyValueStore final : public IKeyValueStore {
public:
    // The largest store file read or written; far above what the game stores.
    static constexpr std::size_t maxFileBytes = 16 * 1024 * 1024;

    // Reads the store file. One whose contents are not a store (not JSON, too deep, not an object of
    // strings, too large) is logged in one line, kept as store.json.corrupt-<n> and the store starts
    // empty. Throws std::runtime_error, leaving the file alone, when it cannot be opened or read (or
    // is not a regular file) and when a bad one cannot be moved out of the way.
    explicit FileKeyValueStore(const DataDirectory& directory);
    // The same while the folder is locked: no other writer can be at work, so the temporary files of
    // interrupted writes are removed first.
    FileKeyValueStore(const DataDirectory& directory, const DataDirectoryLock& heldLock);

    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    // Throws when the file cannot be written or would be larger than maxFileBytes; the store then
    // keeps its earlier value.
    void SetString(const std::string& key, const std::string& value) override;
    // Throws when the file cannot be written; the store then keeps the key.
    void DeleteKey(const std::string& key) override;
    void Save() override;

    const std::filesystem::path& FilePath() const { return file; }

private:
    void Load();
    void MoveAsideUnreadable(const std::string& reason);
    void WriteThrough(const std::string& changedKey) const;

    std::filesystem::path file;
    std::map<std::string, std::string> values;
};

}  // namespace engine
