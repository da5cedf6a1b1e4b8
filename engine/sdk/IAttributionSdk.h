#pragma once

#include <string>

namespace engine {

// The install-attribution SDK.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // Starts the SDK for the account's developer key and the store application id.
    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
};

}  // namespace engine
