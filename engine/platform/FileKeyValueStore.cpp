/*
 * Keeps a map of strings in memory and mirrors it to one JSON file. The file is loaded once, at
 * construction; afterwards lookups use the map alone, and each change edits the map, rewrites the
 * whole file through WriteThrough and undoes the edit when that throws. Contents that are not a
 * store are moved aside and the map starts empty. A file that cannot be read stops construction
 * instead, so no later write can replace it.
 */
#include "engine/platform/FileKeyValueStore.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFileWrite.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/RegularFileRead.h"

namespace engine {

namespace {

constexpr std::string_view storeFileName = "store.json";

// Far deeper than a store of strings (one level) needs.
constexpr std::size_t maxDepth = 16;

struct ParseResult {
    std::map<std::string, std::string> values;
    std::string problem;  // empty when the text is a store
};

// All or nothing: {"a":"1","b":2} yields no values and a problem naming b, because a store loaded
// without b would drop it from the file at the next write.
ParseResult ParseStore(const std::string& text) {
    nlohmann::json document;
    try {
        document = ReadJson(text, {.maxDepth = maxDepth, .onDuplicateKey = {}});
    } catch (const JsonReadError& error) {
        // Its message names the byte, never the file's text, which stays out of the log.
        return {{}, std::string("is not a store: ") + error.what()};
    }
    if (!document.is_object()) return {{}, "is not a JSON object"};
    ParseResult result;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) return {{}, "has a value that is not a string under the key \"" + key + "\""};
        result.values.emplace(key, value.get<std::string>());
    }
    return result;
}

// Counts up from .corrupt-1 to the first unused name, because rename would replace an earlier
// copy.
std::filesystem::path FirstFreeAsidePath(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        auto candidate = file;
        candidate += ".corrupt-" + std::to_string(number);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) return candidate;
    }
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(const DataDirectory& directory)
    : file(directory.FilePath(storeFileName)) {
    Load();
}

FileKeyValueStore::FileKeyValueStore(const DataDirectory& directory, const DataDirectoryLock& heldLock)
    : file(directory.FilePath(storeFileName)) {
    // The paths are compared as written, not resolved, so two spellings of the same folder count
    // as different and throw.
    if (heldLock.Directory() != directory.Path()) {
        throw std::logic_error("FileKeyValueStore: the lock held is for " + heldLock.Directory().string() +
                               ", not for " + directory.Path().string());
    }
    RemoveAtomicWriteLeftovers(file);
    Load();
}

// Fills values only on the last path; a missing file and one moved aside both leave the map empty,
// which is a valid new store.
void FileKeyValueStore::Load() {
    FileReadResult read = ReadRegularFile(file, maxFileBytes);
    switch (read.outcome) {
        case FileReadResult::Outcome::Missing:
            return;
        case FileReadResult::Outcome::NotRegular:
        case FileReadResult::Outcome::Failed:
            // A failing disk or a permission is no reason to give up the saves in the file.
            throw std::runtime_error("FileKeyValueStore: the saved data in " + file.string() +
                                     " cannot be read: " + read.problem + "; it was left as it is");
        case FileReadResult::Outcome::TooLarge:
            // Nothing was parsed here, so the reason comes from the reader: "is not a store: it is
            // larger than 16 MiB".
            MoveAsideUnreadable("is not a store: " + read.problem);
            return;
        case FileReadResult::Outcome::Read:
            break;
    }
    ParseResult parsed = ParseStore(read.contents);
    if (!parsed.problem.empty()) {
        MoveAsideUnreadable(parsed.problem);
        return;
    }
    values = std::move(parsed.values);
}

void FileKeyValueStore::MoveAsideUnreadable(const std::string& reason) {
    const auto aside = FirstFreeAsidePath(file);
    std::error_code error;
    // A failure here has to end in an exception: going on with an empty map would let the next
    // SetString overwrite the file that could not be moved.
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw std::runtime_error("FileKeyValueStore: " + file.string() + " " + reason +
                                 " and cannot be moved aside to " + aside.string() + ": " + error.message() +
                                 "; refusing to overwrite it");
    }
    Log::Error("FileKeyValueStore: " + file.string() + " " + reason + "; kept as " + aside.string() +
               ", starting with an empty store");
}

std::string FileKeyValueStore::GetString(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

bool FileKeyValueStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

void FileKeyValueStore::SetString(const std::string& key, const std::string& value) {
    const auto found = values.find(key);
    // The optional tells an absent key from one that holds "", so the undo erases the first and
    // restores the second.
    std::optional<std::string> previous;
    if (found != values.end()) previous = found->second;
    // The map changes before the write because WriteThrough serializes the map as it stands.
    values[key] = value;
    try {
        WriteThrough(key);
    } catch (...) {
        if (previous) {
            values[key] = std::move(*previous);
        } else {
            values.erase(key);
        }
        throw;
    }
}

void FileKeyValueStore::DeleteKey(const std::string& key) {
    const auto found = values.find(key);
    // An absent key returns without rewriting the file.
    if (found == values.end()) return;
    // Taken out before the erase, which invalidates found, so that a failed write can put the
    // value back.
    auto previous = std::move(found->second);
    values.erase(found);
    try {
        WriteThrough(key);
    } catch (...) {
        values.emplace(key, std::move(previous));
        throw;
    }
}

void FileKeyValueStore::Save() {}

// Writes the whole map; changedKey serves only the error messages. A text of exactly maxFileBytes
// is accepted, as it is by ReadRegularFile on the next load.
void FileKeyValueStore::WriteThrough(const std::string& changedKey) const {
    std::string text;
    try {
        // dump throws on text that is not valid UTF-8. Earlier changes passed this same step or
        // were undone, so the entry just changed is the one named.
        text = nlohmann::json(values).dump(2) + "\n";
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument("FileKeyValueStore: the entry \"" + changedKey +
                                    "\" has text that is not valid UTF-8 and cannot be stored in " +
                                    file.string());
    }
    // A file the next start would refuse to read is never written.
    if (text.size() > maxFileBytes) {
        throw std::invalid_argument("FileKeyValueStore: the change to \"" + changedKey + "\" would make " +
                                    file.string() + " larger than " + ByteCountText(maxFileBytes) +
                                    "; it was not saved");
    }
    // The checks above throw invalid_argument for data that cannot be stored, while a
    // runtime_error from here means that the write itself failed. Other exception types pass
    // through unwrapped, and the callers undo their edit for those too.
    try {
        WriteFileAtomically(file, text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("FileKeyValueStore: the change to \"" + changedKey +
                                 "\" was not saved: " + error.what());
    }
}

}  // namespace engine
