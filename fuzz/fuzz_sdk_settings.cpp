// The SDK account settings: any file configures what is well formed and logs the rest, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/LogCapture.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::Folder() / "sdk-accounts.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    const engine::LogCapture log;
    const auto settings = engine::SdkAccountSettings::Load(file);
    const std::size_t unconfigured =
        (settings.IsAdMediationConfigured() ? 0 : 1) + (settings.IsAttributionConfigured() ? 0 : 1);
    if (log.Entries().size() != unconfigured) std::abort();
    return 0;
}
