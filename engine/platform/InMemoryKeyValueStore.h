#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/platform/IKeyValueStore.h"

namespace engine {

// A key-value store that lives in memory only, for tests of the code that saves.
class InMemoryKeyValueStore final : public IKeyValueStore {
public:
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;

    // How often Save was called, so tests can check that a change was saved.
    std::size_t SaveCount() const { return saveCount; }

private:
    std::map<std::string, std::string> values;
    std::size_t saveCount = 0;
};

}  // namespace engine
