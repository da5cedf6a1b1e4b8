#pragma once

#include <cstddef>
#include <string>

#include "engine/sdk/IAttributionSdk.h"

namespace engine {

// Attribution without a network: remembers its start so tests can check it; never logs the key.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    void Initialize(const std::string& developerKey, const std::string& appId) override;

    std::size_t InitializeCount() const { return initializeCount; }
    // Whether the last start used these account settings (compared, never exposed).
    bool WasInitializedWith(const std::string& developerKey, const std::string& appId) const;

private:
    std::string developerKey;
    std::string appId;
    std::size_t initializeCount = 0;
};

}  // namespace engine
