#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/DataDirectory.h"

namespace engine {

// The ad-mediation account: the SDK key and the rewarded ad unit.
struct AdMediationAccount {
    std::string sdkKey;
    std::string rewardedAdUnitId;
};

// The attribution account: the developer key and the store application id.
struct AttributionAccount {
    std::string developerKey;
    std::string storeAppId;
};

// The SDK account settings, read from a settings file that is kept out of the repository and
// checked for their formats (content/settings/README.md). Their values are never logged.
class SdkAccountSettings {
public:
    static constexpr const char* fileName = "sdk-accounts.json";

    // Reads and checks the file. Each service left unconfigured (file missing or unreadable, a
    // field missing or malformed) is logged in one line naming the field and the reason.
    static SdkAccountSettings Load(const std::filesystem::path& file);

    // The settings file: sdk-accounts.json in the data directory when present there, else
    // settings/sdk-accounts.json under the content directory.
    static std::filesystem::path Locate(const std::filesystem::path& contentDirectory,
                                        const DataDirectory& dataDirectory);

    bool IsAdMediationConfigured() const { return adMediation.has_value(); }
    bool IsAttributionConfigured() const { return attribution.has_value(); }
    // Throws std::logic_error when the service is not configured.
    const AdMediationAccount& AdMediation() const;
    const AttributionAccount& Attribution() const;

private:
    std::optional<AdMediationAccount> adMediation;
    std::optional<AttributionAccount> attribution;
};

}  // namespace engine
