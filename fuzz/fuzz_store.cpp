// The store file: any contents open as a store or are moved aside, never a crash; what opens holds
// exactly the strings the library reads from the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/platform/FileKeyValueStore.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::Folder() / "data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto text = fuzz::Text(data, size);
    fuzz::WriteFile(folder / "store.json", text);

    const engine::LogCapture log;
    const engine::FileKeyValueStore store{engine::DataDirectory(folder)};
    const bool movedAside = std::filesystem::exists(folder / "store.json.corrupt-1");
    if (movedAside != !log.Entries().empty()) std::abort();
    if (movedAside) return 0;

    // Accepted: the library must read the same object of strings.
    const auto expected = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!expected.is_object()) std::abort();
    for (const auto& [key, value] : expected.items()) {
        if (!value.is_string() || store.GetString(key) != value.get<std::string>()) std::abort();
    }
    return 0;
}
