// The interrupted-game record: any text is a record or a std::runtime_error, a record read back from
// the text written for it is the same record, and its rows keep each key once, first come first.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/FuzzFolder.h"
#include "services/progress/LevelProgressionRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Game;
    std::vector<LevelProgressionRow> rows;
    try {
        rows = LevelProgressionFromJson(std::string(fuzz::Text(data, size)));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (LevelProgressionFromJson(LevelProgressionToJson(rows)) != rows) std::abort();

    const std::vector<LevelProgressionRow> first = FirstRowOfEachKey(rows);
    std::set<std::string> keys;
    std::size_t next = 0;
    for (const LevelProgressionRow& row : first) {
        if (!keys.insert(row.key).second) std::abort();
        // A subsequence of the rows, each the first with its key.
        while (next < rows.size() && !(rows[next] == row)) {
            if (rows[next].key == row.key) std::abort();
            ++next;
        }
        if (next == rows.size()) std::abort();
        ++next;
    }
    for (const LevelProgressionRow& row : rows) {
        if (!keys.count(row.key)) std::abort();
    }
    return 0;
}
