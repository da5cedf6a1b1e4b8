/*
 * Checks how SdkAccountSettings reads an account file and decides, separately for ads and for
 * attribution, whether the service can be used. A table of cases writes the contents to a file,
 * loads it under a LogCapture and compares the two flags, the log lines and the values handed
 * back. A fault in one field turns off just the service that needs it, while a file that cannot be
 * read or parsed turns off both. Further tests cover paths that are not regular files, the
 * committed template and the choice between two locations.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

// The bad-key cases are cut from this 86-character value: dropping the first character leaves 85,
// while replacing the first seven with the seven of LEAKED+ keeps 86, so there the plus sign is
// the fault and not the length.
const std::string validSdkKey =
    "Ab3_-Cd4Ef5Gh6Ij7Kl8Mn9Op0Qr1St2Uv3Wx4Yz5ab6cd7ef8gh9ij0kl1mn2op3qr4st5uv6wx7yz8AB9CD0";
const std::string validAdUnit = "0123456789abcdef";
const std::string validDevKey = "AbCdEfGhIjKlMnOpQrStUv";
const std::string validAppId = "1234567890";

// The four arguments are pasted in as raw JSON, so a string value needs Quoted first; passing 22
// or 1e999 bare is how a case puts a number in a field.
std::string SettingsText(const std::string& sdkKey, const std::string& adUnit, const std::string& devKey,
                         const std::string& appId) {
    return "{\"adSdkKey\": " + sdkKey + ", \"rewardedAdUnitId\": " + adUnit +
           ", \"attributionDevKey\": " + devKey + ", \"storeAppId\": " + appId + "}";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Globals in one source file are initialised in order of definition, so this must stay below the
// four values it is built from.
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
    // Capturing has to begin before Load, since the lines under test are written during that call.
    const LogCapture log;

    const auto settings = SdkAccountSettings::Load(file);
    const auto logLines = log.Lines();

    EXPECT_EQ(settings.IsAdMediationConfigured(), GetParam().adsConfigured);
    EXPECT_EQ(settings.IsAttributionConfigured(), GetParam().attributionConfigured);
    // Stops the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(logLines.size(), GetParam().expectedInLog.size());
    for (std::size_t i = 0; i < logLines.size(); ++i) {
        EXPECT_NE(logLines[i].find(GetParam().expectedInLog[i]), std::string::npos) << logLines[i];
        EXPECT_NE(logLines[i].find(file.string()), std::string::npos) << logLines[i];
        // LEAKED marks text planted in broken input that matches none of the valid values, such as
        // the bare word in malformed_json; an error message quoting its input would be caught
        // here.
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

// In the cases with one bad field the other service stays configured, which shows that the two are
// judged apart. The app id id12345678 has the right ten characters but not ten digits. 1e999
// exceeds the largest double, about 1.8e308, so the whole file is refused although the ad fields
// are good. The size case adds 65536 spaces to valid settings, so size alone is at fault. Expected
// texts are matched as substrings, hence the brackets left open. The lambda makes the case name
// part of the test name, so names must be unique.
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
        SettingsCase{"number_beyond_a_double",
                     SettingsText(Quoted(validSdkKey), Quoted(validAdUnit), Quoted(validDevKey), "1e999"),
                     false,
                     false,
                     {"not valid JSON (a JSON number out of range", "not valid JSON"}},
        SettingsCase{"nested_ten_thousand_deep",
                     "{\"adSdkKey\": \"" + validSdkKey + "\", \"x\": " + std::string(10000, '['),
                     false,
                     false,
                     {"not valid JSON (JSON nested too deeply", "not valid JSON"}},
        SettingsCase{"bad_utf8_next_to_a_value",
                     "{\"adSdkKey\": \"" + validSdkKey + "\xff\"}",
                     false,
                     false,
                     {"not valid JSON (malformed JSON at byte", "not valid JSON"}},
        SettingsCase{
            "larger_than_a_settings_file",
            validSettings + std::string(64 * 1024, ' '),
            false,
            false,
            {"cannot be read: it is larger than 64 KiB", "cannot be read: it is larger than 64 KiB"}},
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

// Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never reaches
// an end, so a Load that simply opened and read these paths would hang the test.
TEST(SdkAccountSettings, settings_that_are_not_a_regular_file_configure_nothing_without_waiting) {
    testing::TemporaryDirectory directory;
    std::filesystem::create_directory(directory.Path() / "folder");
    ASSERT_EQ(::mkfifo((directory.Path() / "pipe").c_str(), 0600), 0);
    for (const auto& [file, problem] : {std::pair{directory.Path() / "folder", "it is a directory"},
                                        std::pair{directory.Path() / "pipe", "it is a named pipe"},
                                        std::pair{std::filesystem::path("/dev/zero"), "it is a device"}}) {
        const LogCapture log;
        const auto settings = SdkAccountSettings::Load(file);
        EXPECT_FALSE(settings.IsAdMediationConfigured());
        EXPECT_FALSE(settings.IsAttributionConfigured());
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find(std::string("cannot be read: ") + problem), std::string::npos) << lines[0];
    }
}

TEST(SdkAccountSettings, committed_template_parses_and_configures_nothing) {
    // Four steps up lead from the source file to sdk, engine, tests and then the repository root,
    // so moving this test to another depth breaks the lookup.
    const auto repository =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    const LogCapture log;
    const auto settings =
        SdkAccountSettings::Load(repository / "content" / "settings" / "sdk-accounts.template.json");
    const auto logLines = log.Lines();
    EXPECT_FALSE(settings.IsAdMediationConfigured());
    EXPECT_FALSE(settings.IsAttributionConfigured());
    ASSERT_EQ(logLines.size(), 2u);
    // An absent field would be reported as missing; malformed shows that a field was found and
    // failed its format check.
    for (const auto& line : logLines) {
        EXPECT_NE(line.find("malformed"), std::string::npos)
            << "the template's fields must all be present: " << line;
    }
}

TEST(SdkAccountSettings, a_file_in_the_data_directory_takes_precedence) {
    testing::TemporaryDirectory content;
    testing::TemporaryDirectory data;
    const DataDirectory dataDirectory(data.Path());
    // Nothing has been written yet, so the content path is returned even though no file exists
    // there.
    EXPECT_EQ(SdkAccountSettings::Locate(content.Path(), dataDirectory),
              content.Path() / "settings" / "sdk-accounts.json");
    testing::WriteWholeFile(data.Path() / "sdk-accounts.json", validSettings);
    EXPECT_EQ(SdkAccountSettings::Locate(content.Path(), dataDirectory), data.Path() / "sdk-accounts.json");
}

}  // namespace
}  // namespace engine
