// The saved record: any text is a record or an UnreadablePlayerDataError, and a record read back from
// the text written for it is the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/data/PlayerDataJson.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Game::Scripts::Infrastructure;
    PlayerData record;
    try {
        record = PlayerDataFromJson(fuzz::Text(data, size));
    } catch (const UnreadablePlayerDataError&) {
        return 0;
    }
    const std::string written = PlayerDataToJson(record);
    if (PlayerDataToJson(PlayerDataFromJson(written)) != written) std::abort();
    return 0;
}
