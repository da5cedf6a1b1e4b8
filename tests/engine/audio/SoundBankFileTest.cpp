/*
 * Checks how a sound bank is read from a JSON file and how faults in it are reported. The fixture
 * writes the JSON into a temporary folder and loads it through a content root, so the tests go
 * through real files. Good input is compared as a bank; bad input is compared through the issues
 * carried by the ContentError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundBankFile.h"
#include "engine/content/ContentError.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

class SoundBankFileTest : public ::testing::Test {
protected:
    // The file name is fixed, so a second call within one test replaces the JSON of the first.
    SoundBank Load(const std::string& json) {
        testing::WriteWholeFile(folder.Path() / "sounds.json", json);
        return LoadSoundBank(ContentRoot(folder.Path()), "sounds.json");
    }

    // The messages of the ContentError that loading json throws, without the file name before them.
    std::vector<std::string> Problems(const std::string& json) {
        try {
            Load(json);
        } catch (const ContentError& error) {
            std::vector<std::string> problems;
            for (const ContentIssue& issue : error.Issues())
                problems.push_back(issue.path + ": " + issue.problem);
            return problems;
        }
        // FAIL() would return without a value, which this function cannot do, so the failure is
        // recorded and an empty list goes back to the caller.
        ADD_FAILURE() << "no ContentError for " << json;
        return {};
    }

    testing::TemporaryDirectory folder;
};

TEST_F(SoundBankFileTest, loads_the_groups_in_their_order_with_their_buses) {
    const SoundBank bank = Load(R"({"groups": [{"name": "enemyCarDeath", "bus": "Effects"},
                                               {"name": "rocketTargetDetection", "bus": "RocketDetection"}]})");
    const std::vector<SoundGroup> expected{{"enemyCarDeath", "Effects"},
                                           {"rocketTargetDetection", "RocketDetection"}};
    EXPECT_EQ(bank.groups, expected);
    // Find returns a pointer that is null for an unlisted name, so the test must stop here before
    // the next line dereferences it.
    ASSERT_NE(bank.Find("rocketTargetDetection"), nullptr);
    EXPECT_EQ(bank.Find("rocketTargetDetection")->bus, "RocketDetection");
    EXPECT_EQ(bank.Find("missing"), nullptr);
}

TEST_F(SoundBankFileTest, names_every_group_that_cannot_be_played) {
    // One load must report all three faults instead of stopping at the first. The repeated name is
    // reported at the later entry, index 3, even though its bus differs from that of index 0.
    const auto problems = Problems(R"({"groups": [{"name": "shot", "bus": "Weapons"},
                                                  {"name": "", "bus": "Weapons"},
                                                  {"name": "hum"},
                                                  {"name": "shot", "bus": "Other"}]})");
    const std::vector<std::string> expected{"groups[1].name: a sound group needs a name",
                                            "groups[2].bus: a sound group needs a bus",
                                            "groups[3].name: the sound group \"shot\" is listed twice"};
    EXPECT_EQ(problems, expected);
}

TEST_F(SoundBankFileTest, an_unknown_field_is_an_error_naming_the_file) {
    // Written and loaded by hand because Problems leaves out the file name, which this test needs
    // to see.
    testing::WriteWholeFile(folder.Path() / "sounds.json",
                            R"({"groups": [{"name": "shot", "buss": "Weapons"}]})");
    try {
        LoadSoundBank(ContentRoot(folder.Path()), "sounds.json");
        FAIL() << "a misspelt field was accepted";
    } catch (const ContentError& error) {
        ASSERT_FALSE(error.Issues().empty());
        EXPECT_NE(error.Issues()[0].file.find("sounds.json"), std::string::npos);
        // The entry also lacks a "bus", so this expects the unknown field to be the first issue
        // listed.
        EXPECT_EQ(error.Issues()[0].path, "groups[0].buss");
    }
}

}  // namespace
}  // namespace engine
