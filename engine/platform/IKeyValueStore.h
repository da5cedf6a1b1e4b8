#pragma once

#include <string>

namespace engine {

// A persistent map of text keys to text values, such as the player's saved record.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // The value under key, or "" when the key is absent.
    virtual std::string GetString(const std::string& key) const = 0;
    // Whether a value is stored under key (an empty value counts).
    virtual bool HasKey(const std::string& key) const = 0;
    // Stores value under key, replacing any earlier one.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Removes key; removing an absent key is harmless.
    virtual void DeleteKey(const std::string& key) = 0;
    // Makes every change so far durable.
    virtual void Save() = 0;
};

}  // namespace engine
