/*
 * Converts between the record's rows and their JSON text, and drops repeated keys. Writing accepts
 * whatever strings the rows hold, while reading checks the shape at each level and throws at the
 * first mismatch, so a caller gets the full list or none of it. Repeated keys pass the reader and
 * are left to FirstRowOfEachKey.
 */
#include "services/progress/LevelProgressionRecord.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/platform/BoundedJson.h"

namespace Game {
namespace {

// A record is an object holding a list of objects: three levels.
constexpr std::size_t maxLevelProgressionDepth = 8;

}  // namespace

std::string LevelProgressionToJson(const std::vector<LevelProgressionRow>& rows) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LevelProgressionRow& row : rows) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["key"] = row.key;
        entry["value"] = row.value;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["rows"] = std::move(list);
    // Invalid UTF-8 in a scene name is replaced rather than thrown at a pause.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<LevelProgressionRow> LevelProgressionFromJson(const std::string& text) {
    nlohmann::json record;
    try {
        record = engine::ReadJson(text, {.maxDepth = maxLevelProgressionDepth, .onDuplicateKey = {}});
    } catch (const engine::JsonReadError& error) {
        // Rethrown as the std::runtime_error that ExitGameAnalyticsHandler catches in order to
        // delete the record.
        throw std::runtime_error(std::string("not JSON: ") + error.what());
    }
    if (!record.is_object()) throw std::runtime_error("not a JSON object");
    const auto rows = record.find("rows");
    if (rows == record.end() || !rows->is_array()) throw std::runtime_error("no \"rows\" list");
    std::vector<LevelProgressionRow> read;
    read.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        // For a row that is not an object, end() is only a placeholder: the test below
        // dereferences an iterator after is_object and both end checks have passed. A first row
        // {"key":"a","value":1} fails on is_string and is reported as row 0.
        const auto key = row.is_object() ? row.find("key") : row.end();
        const auto value = row.is_object() ? row.find("value") : row.end();
        if (!row.is_object() || key == row.end() || value == row.end() || !key->is_string() ||
            !value->is_string()) {
            throw std::runtime_error("row " + std::to_string(i) + " is not {\"key\": text, \"value\": text}");
        }
        read.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return read;
}

std::vector<LevelProgressionRow> FirstRowOfEachKey(const std::vector<LevelProgressionRow>& rows) {
    std::vector<LevelProgressionRow> first;
    // The views point into the strings of rows, which stay unchanged throughout, so no key is
    // copied for the lookup. Rows a=1, b=2, a=3 give a=1, b=2.
    std::unordered_set<std::string_view> seen;
    for (const LevelProgressionRow& row : rows) {
        if (seen.insert(row.key).second) first.push_back(row);
    }
    return first;
}

}  // namespace Game
