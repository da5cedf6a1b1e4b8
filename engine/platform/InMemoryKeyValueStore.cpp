/*
 * Answers every call from a map. Save persists nothing and only counts its calls, so changes take
 * effect without it and a test has to check SaveCount to see that it ran.
 */
#include "engine/platform/InMemoryKeyValueStore.h"

namespace engine {

std::string InMemoryKeyValueStore::GetString(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

bool InMemoryKeyValueStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

void InMemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

void InMemoryKeyValueStore::DeleteKey(const std::string& key) {
    values.erase(key);
}

void InMemoryKeyValueStore::Save() {
    ++saveCount;
}

}  // namespace engine
