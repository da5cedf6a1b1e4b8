#pragma once

// The text of the interrupted-game record kept under "LevelProgression": compact JSON
// {"rows":[{"key":..,"value":..},..]}, one row per level_finish parameter in order. Read from the
// store, so it may be anything: a reader that throws on bad text and never on large or deep text.

#include <string>
#include <vector>

namespace Game {

struct LevelProgressionRow {
    std::string key;
    std::string value;

    friend bool operator==(const LevelProgressionRow&, const LevelProgressionRow&) = default;
};

std::string LevelProgressionToJson(const std::vector<LevelProgressionRow>& rows);
// Throws std::runtime_error saying what is wrong when the text is not such a record.
std::vector<LevelProgressionRow> LevelProgressionFromJson(const std::string& text);
// The rows in order, each key's first row only: a record edited by hand may repeat a key. Linear in the
// rows, however many a stored text holds.
std::vector<LevelProgressionRow> FirstRowOfEachKey(const std::vector<LevelProgressionRow>& rows);

}  // namespace Game
