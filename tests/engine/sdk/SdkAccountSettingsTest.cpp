#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

const std::string validSdkKey =
    "Ab3_-Cd4Ef5Gh6Ij7Kl8Mn9Op0Qr1St2Uv3Wx4Yz5ab6cd7ef8gh9ij0kl1mn2op3qr4st5uv6wx7yz8AB9CD0";
const std::string validAdUnit = "0123456789abcdef";
const std::string validDevKey = "AbCdEfGhIjKlMnOpQrStUv";
const std::string validAppId = "1234567890";

std::string SettingsText(const std::string& sdkKey, const std::string& adUnit, const std::string& devKey,
                         const std::string& appId) {
    return "{\"adSdkKey\": " + sdkKey + ", \"rewardedAdUnitId\": " + adUnit +
           ", \"attributionDevKey\": " + devKey + ", \"storeAppId\": " + appId + "}";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

const std::string validSettings =
    SettingsText(Quoted(validSdkKey), Quoted(validAdUnit), Quoted(validDevKey), Quoted(validAppId));

struct SettingsCase {
    const char* name;
    std::string contents;  // empty: no file
    bool adsConfigured;
    bool attributionConfigured;
    std::vector<std::string> expectedInLog;  // one line per service not configured, in this order
};

void PrintTo(const SettingsCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SdkAccountSettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SdkAccountSettingsFile, configures_only_what_is_well_formed_and_never_logs_a_value) {
    testing::TemporaryDirectory directory;
    const auto file = directory.Path() / "sdk-accounts.json";
    if (!GetParam().contents.empty()) testing::WriteWholeFile(file, GetParam().contents);
    const LogCapture log;

    const auto settings = SdkAccountSettings::Load(file);
    const auto logLines = log.Lines();

    EXPECT_EQ(settings.IsAdMediationConfigured(), GetParam().adsConfigured);
    EXPECT_EQ(settings.IsAttributionConfigured(), GetParam().attributionConfigured);
    ASSERT_EQ(logLines.size(), GetParam().expectedInLog.size());
    for (std::size_t i = 0; i < logLines.size(); ++i) {
        EXPECT_NE(logLines[i].find(GetParam().expectedInLog[i]), std::string::npos) << logLines[i];
        EXPECT_NE(logLines[i].find(file.string()), std::string::npos) << logLines[i];
        for (const auto& secret :
             {validSdkKey, validAdUnit, validDevKey, validAppId, std::string("LEAKED")}) {
            EXPECT_EQ(logLines[i].find(secret), std::string::npos)
                << "a value reached the log: " << logLines[i];
        }
    }
    if (settings.IsAdMediationConfigured()) {
        EXPECT_EQ(settings.AdMediation().sdkKey, validSdkKey);
        EXPECT_EQ(settings.AdMediation().rewardedAdUnitId, validAdUnit);
    } else {
        EXPECT_THROW(settings.AdMediation(), std::logic_error);
    }
    if (settings.IsAttributionConfigured()) {
        EXPECT_EQ(settings.Attribution().developerKey, validDevKey);
        EXPECT_EQ(settings.Attribution().storeAppId, validAppId);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdkAccountSettingsFile,
    ::testing::Values(
        SettingsCase{"valid", validSettings, true, true, {}},
        SettingsCase{
            "missing_file", "", false, false, {"Ads are not configured", "Attribution is not configured"}},
        SettingsCase{"malformed_json",
                     "{\"adSdkKey\": \"" + validSdkKey + "\", \"storeAppId\": LEAKED}",
                     false,
                     false,
                     {"not valid JSON", "not valid JSON"}},
        SettingsCase{"not_an_object",
                     "[\"" + validSdkKey + "\"]",
                     false,
                     false,
                     {"not a JSON object", "not a JSON object"}},
        SettingsCase{"sdk_key_too_short",
                     SettingsText(Quoted(validSdkKey.substr(1)), Quoted(validAdUnit), Quoted(validDevKey),
                                  Quoted(validAppId)),
                     false,
                     true,
                     {"Ads are not configured"}},
        SettingsCase{"sdk_key_bad_character",
                     SettingsText(Quoted("LEAKED+" + validSdkKey.substr(7)), Quoted(validAdUnit),
                                  Quoted(validDevKey), Quoted(validAppId)),
                     false,
                     true,
                     {"adSdkKey is malformed"}},
        SettingsCase{"ad_unit_upper_case",
                     SettingsText(Quoted(validSdkKey), Quoted("0123456789ABCDEF"), Quoted(validDevKey),
                                  Quoted(validAppId)),
                     false,
                     true,
                     {"rewardedAdUnitId is malformed"}},
        SettingsCase{"dev_key_not_a_string",
                     SettingsText(Quoted(validSdkKey), Quoted(validAdUnit), "22", Quoted(validAppId)),
                     true,
                     false,
                     {"attributionDevKey is not a string"}},
        SettingsCase{
            "app_id_with_letters",
            SettingsText(Quoted(validSdkKey), Quoted(validAdUnit), Quoted(validDevKey), Quoted("id12345678")),
            true,
            false,
            {"storeAppId is malformed (expected 10 digits)"}},
        SettingsCase{"fields_missing",
                     "{\"adSdkKey\": \"" + validSdkKey + "\"}",
                     false,
                     false,
                     {"rewardedAdUnitId is missing", "attributionDevKey is missing; storeAppId is missing"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdkAccountSettings, committed_template_parses_and_configures_nothing) {
    const auto repository =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    const LogCapture log;
    const auto settings =
        SdkAccountSettings::Load(repository / "content" / "settings" / "sdk-accounts.template.json");
    const auto logLines = log.Lines();
    EXPECT_FALSE(settings.IsAdMediationConfigured());
    EXPECT_FALSE(settings.IsAttributionConfigured());
    ASSERT_EQ(logLines.size(), 2u);
    for (const auto& line : logLines) {
        EXPECT_NE(line.find("malformed"), std::string::npos)
            << "the template's fields must all be present: " << line;
    }
}

TEST(SdkAccountSettings, a_file_in_the_data_directory_takes_precedence) {
    testing::TemporaryDirectory content;
    testing::TemporaryDirectory data;
    const DataDirectory dataDirectory(data.Path());
    EXPECT_EQ(SdkAccountSettings::Locate(content.Path(), dataDirectory),
              content.Path() / "settings" / "sdk-accounts.json");
    testing::WriteWholeFile(data.Path() / "sdk-accounts.json", validSettings);
    EXPECT_EQ(SdkAccountSettings::Locate(content.Path(), dataDirectory), data.Path() / "sdk-accounts.json");
}

}  // namespace
}  // namespace engine
