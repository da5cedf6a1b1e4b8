#include "engine/platform/FileKeyValueStore.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFileWrite.h"

namespace engine {

namespace {

constexpr std::string_view storeFileName = "store.json";

struct ReadResult {
    std::map<std::string, std::string> values;
    std::string problem;  // empty when the file was read
};

ReadResult ReadStoreFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {{}, std::string("cannot be opened: ") + std::strerror(errno)};
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return {{}, "cannot be read"};
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the file's text, which stays out of the log.
        return {{}, "is not valid JSON (error at byte " + std::to_string(error.byte) + ")"};
    }
    if (!document.is_object()) return {{}, "is not a JSON object"};
    ReadResult result;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) return {{}, "has a value that is not a string under the key \"" + key + "\""};
        result.values.emplace(key, value.get<std::string>());
    }
    return result;
}

std::filesystem::path FirstFreeAsidePath(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        auto candidate = file;
        candidate += ".corrupt-" + std::to_string(number);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) return candidate;
    }
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(const DataDirectory& directory)
    : file(directory.FilePath(storeFileName)) {
    Load();
}

void FileKeyValueStore::Load() {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (status.type() != std::filesystem::file_type::regular) {
        MoveAsideUnreadable("is not a regular file");
        return;
    }
    auto read = ReadStoreFile(file);
    if (!read.problem.empty()) {
        MoveAsideUnreadable(read.problem);
        return;
    }
    values = std::move(read.values);
}

void FileKeyValueStore::MoveAsideUnreadable(const std::string& reason) {
    const auto aside = FirstFreeAsidePath(file);
    std::error_code error;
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
    std::optional<std::string> previous;
    if (found != values.end()) previous = found->second;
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
    if (found == values.end()) return;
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

void FileKeyValueStore::WriteThrough(const std::string& changedKey) const {
    std::string text;
    try {
        text = nlohmann::json(values).dump(2) + "\n";
    } catch (const nlohmann::json::type_error&) {
        throw std::invalid_argument("FileKeyValueStore: the entry \"" + changedKey +
                                    "\" has text that is not valid UTF-8 and cannot be stored in " +
                                    file.string());
    }
    try {
        WriteFileAtomically(file, text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("FileKeyValueStore: the change to \"" + changedKey +
                                 "\" was not saved: " + error.what());
    }
}

}  // namespace engine
