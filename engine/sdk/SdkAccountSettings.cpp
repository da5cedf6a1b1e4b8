/*
 * Loads ad and attribution account settings from a JSON file and picks which file to use. Load
 * gets a parsed object or a problem text from ReadDocument, then checks four fields with ReadField
 * against fixed formats. The fields form two pairs, and a pair is stored only when both its fields
 * pass, so one service can be configured without the other. Problems travel as text, with an empty
 * text meaning success, and end up in warnings.
 */
#include "engine/sdk/SdkAccountSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/RegularFileRead.h"

namespace engine {

namespace {

// A field's plain format: an exact length of characters from one set.
struct FieldFormat {
    const char* field;
    std::size_t length;
    bool (*allowed)(char);
    const char* description;
};

// Compares ranges directly, so the result does not depend on the locale as isalnum would, and
// chars with negative values are simply refused.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsKeyCharacter(char c) {
    return IsAsciiLetterOrDigit(c) || c == '_' || c == '-';
}

bool IsLowerHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const FieldFormat adSdkKeyFormat{"adSdkKey", 86, IsKeyCharacter,
                                 "86 characters of letters, digits, '_' and '-'"};
const FieldFormat rewardedAdUnitFormat{"rewardedAdUnitId", 16, IsLowerHexDigit,
                                       "16 lower-case hexadecimal digits"};
const FieldFormat attributionDevKeyFormat{"attributionDevKey", 22, IsAsciiLetterOrDigit,
                                          "22 letters and digits"};
const FieldFormat storeAppIdFormat{"storeAppId", 10, IsDigit, "10 digits"};

struct FieldReading {
    std::string value;
    std::string problem;  // empty when the value has its format
};

// The reason names the field and its format, never the value, which may be a secret.
FieldReading ReadField(const nlohmann::json& document, const FieldFormat& format) {
    const auto found = document.find(format.field);
    if (found == document.end()) return {"", std::string(format.field) + " is missing"};
    if (!found->is_string()) return {"", std::string(format.field) + " is not a string"};
    auto value = found->get<std::string>();
    // The length test is exact and counts bytes, so nine digits fail a ten-digit format. It also
    // stops an empty text, which all_of alone would accept.
    if (value.size() != format.length || !std::all_of(value.begin(), value.end(), format.allowed)) {
        return {"", std::string(format.field) + " is malformed (expected " + format.description + ")"};
    }
    return {std::move(value), ""};
}

std::string JoinProblems(const std::vector<std::string>& problems) {
    std::string joined;
    for (const auto& problem : problems) {
        // Fields that passed contribute an empty text; skipping them avoids stray separators, so a
        // good key and a missing id give just "storeAppId is missing".
        if (problem.empty()) continue;
        if (!joined.empty()) joined += "; ";
        joined += problem;
    }
    return joined;
}

struct Document {
    nlohmann::json json;
    std::string problem;  // empty when the file was read
};

// A settings file of four short keys; anything larger or deeper is not one.
constexpr std::size_t maxFileBytes = 64 * 1024;
constexpr std::size_t maxDepth = 8;

// A failure returns an unfilled json beside its problem, so callers must look at the problem
// before using the json.
Document ReadDocument(const std::filesystem::path& file) {
    const FileReadResult read = ReadRegularFile(file, maxFileBytes);
    if (!read.IsRead()) {
        return {{},
                read.outcome == FileReadResult::Outcome::Missing
                    ? "the settings file does not exist"
                    : "the settings file cannot be read: " + read.problem};
    }
    try {
        auto json = ReadJson(read.contents, {.maxDepth = maxDepth, .onDuplicateKey = {}});
        // Valid JSON such as an array or a bare number is refused here, because ReadField looks
        // fields up by key.
        if (!json.is_object()) return {{}, "the settings file is not a JSON object"};
        return {std::move(json), ""};
    } catch (const JsonReadError& error) {
        // Its message names the byte only: the parser's own words quote the text, which may be a key.
        return {{}, std::string("the settings file is not valid JSON (") + error.what() + ")"};
    } catch (const nlohmann::json::exception&) {
        return {{}, "the settings file is not valid JSON"};
    }
}

}  // namespace

SdkAccountSettings SdkAccountSettings::Load(const std::filesystem::path& file) {
    SdkAccountSettings settings;
    const auto document = ReadDocument(file);
    const std::string where = " (" + file.string() + "): ";
    if (!document.problem.empty()) {
        // Neither account can be read, so both services are reported with the same reason and
        // returned unset.
        Log::Warning("Ads are not configured" + where + document.problem);
        Log::Warning("Attribution is not configured" + where + document.problem);
        return settings;
    }

    const auto sdkKey = ReadField(document.json, adSdkKeyFormat);
    const auto adUnit = ReadField(document.json, rewardedAdUnitFormat);
    // One bad field discards the whole pair, so an account is never half filled. Both fields are
    // read before this test, so the warning can list both problems at once.
    if (sdkKey.problem.empty() && adUnit.problem.empty()) {
        settings.adMediation = AdMediationAccount{sdkKey.value, adUnit.value};
    } else {
        Log::Warning("Ads are not configured" + where + JoinProblems({sdkKey.problem, adUnit.problem}));
    }

    const auto devKey = ReadField(document.json, attributionDevKeyFormat);
    const auto appId = ReadField(document.json, storeAppIdFormat);
    if (devKey.problem.empty() && appId.problem.empty()) {
        settings.attribution = AttributionAccount{devKey.value, appId.value};
    } else {
        Log::Warning("Attribution is not configured" + where + JoinProblems({devKey.problem, appId.problem}));
    }
    return settings;
}

std::filesystem::path SdkAccountSettings::Locate(const std::filesystem::path& contentDirectory,
                                                 const DataDirectory& dataDirectory) {
    const auto inDataDirectory = dataDirectory.Path() / fileName;
    std::error_code error;
    // With an error code, exists reports a failed check as false and does not throw, so the
    // content directory is used then too. That fallback path is returned without checking that it
    // exists.
    if (std::filesystem::exists(inDataDirectory, error)) return inDataDirectory;
    return contentDirectory / "settings" / fileName;
}

const AdMediationAccount& SdkAccountSettings::AdMediation() const {
    // Test IsAdMediationConfigured first. The reference points into this object and is valid only
    // while it lives.
    if (!adMediation) throw std::logic_error("SdkAccountSettings::AdMediation: ads are not configured");
    return *adMediation;
}

const AttributionAccount& SdkAccountSettings::Attribution() const {
    if (!attribution)
        throw std::logic_error("SdkAccountSettings::Attribution: attribution is not configured");
    return *attribution;
}

}  // namespace engine
