/*
 * Pins the JSON text of a player record in both directions. PlayerDataToJson must give exact
 * bytes, so key order and the spelling of the keys are part of the contract, while
 * PlayerDataFromJson must either fill a PlayerData or throw UnreadablePlayerDataError with a
 * message that names the problem. The tests go from a new record, through a full round trip and
 * partial records, to text that must be refused: wrong kinds of value, broken syntax, and very
 * deep or very long input. No store or controller takes part, and the tests share nothing but one
 * constant record.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/data/PlayerDataJson.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Drone::DroneWeaponType;
using Enum::LevelResultType;

// A record as a device stores it: every kind of entry, non-default values everywhere.
const std::string deviceRecord =
    R"({"Level":7,"RealLevel":12,"Money":1530,"CurrentDroneID":2,"DronePurchaseStatuses":[)"
    R"({"<ID>k__BackingField":0,"<IsPurchased>k__BackingField":true,"<SeenCountAds>k__BackingField":0},)"
    R"({"<ID>k__BackingField":2,"<IsPurchased>k__BackingField":true,"<SeenCountAds>k__BackingField":2},)"
    R"({"<ID>k__BackingField":3,"<IsPurchased>k__BackingField":false,"<SeenCountAds>k__BackingField":1}],)"
    R"("CurrentMachineGunID":1,"MachineGunPurchaseStatuses":[)"
    R"({"<ID>k__BackingField":0,"<IsPurchased>k__BackingField":true},)"
    R"({"<ID>k__BackingField":1,"<IsPurchased>k__BackingField":true}],)"
    R"("CurrentRocketID":0,"RocketPurchaseStatuses":[{"<ID>k__BackingField":0,"<IsPurchased>k__BackingField":true}],)"
    R"("SpecialWeapon":[{"<WeaponType>k__BackingField":3,"<AmmoCount>k__BackingField":2},)"
    R"({"<WeaponType>k__BackingField":2,"<AmmoCount>k__BackingField":1}],)"
    R"("isTutorialDone":true,"tutorialStage":4,"isSoundOn":false,"isMusicOn":true,"isVibrationOn":false,)"
    R"("LastLevelResult":3,"LastWaveData":{"Index":2,"LevelType":"defend"},"appVersion":"2.18.3"})";

TEST(PlayerDataJson, a_new_record_is_stored_in_the_device_format) {
    PlayerData record;
    // The version is the one member set by hand. The rest of the expected text shows the defaults
    // of PlayerData, among them two special weapon entries that exist from the start with zero
    // ammo.
    record.appVersion = "2.18";
    EXPECT_EQ(PlayerDataToJson(record),
              R"({"Level":0,"RealLevel":0,"Money":0,"CurrentDroneID":0,"DronePurchaseStatuses":[],)"
              R"("CurrentMachineGunID":0,"MachineGunPurchaseStatuses":[],"CurrentRocketID":0,)"
              R"("RocketPurchaseStatuses":[],"SpecialWeapon":[)"
              R"({"<WeaponType>k__BackingField":3,"<AmmoCount>k__BackingField":0},)"
              R"({"<WeaponType>k__BackingField":2,"<AmmoCount>k__BackingField":0}],)"
              R"("isTutorialDone":false,"tutorialStage":0,"isSoundOn":true,"isMusicOn":true,)"
              R"("isVibrationOn":true,"LastLevelResult":0,"LastWaveData":{"Index":0,"LevelType":""},)"
              R"("appVersion":"2.18"})");
}

// The member checks are needed beside the round trip: two members swapped on reading and swapped
// back on writing would still give the same bytes.
TEST(PlayerDataJson, a_device_record_is_read_into_every_member_and_written_back_byte_for_byte) {
    const PlayerData record = PlayerDataFromJson(deviceRecord);

    EXPECT_EQ(record.Level, 7);
    EXPECT_EQ(record.RealLevel, 12);
    EXPECT_EQ(record.Money, 1530);
    EXPECT_EQ(record.CurrentDroneID, 2);
    // The values stand in the order ID, IsPurchased, SeenCountAds. The IDs 0, 2 and 3 leave a gap,
    // so the place in the list cannot stand in for the ID.
    EXPECT_EQ(record.DronePurchaseStatuses,
              (std::vector<DroneItemData>{{0, true, 0}, {2, true, 2}, {3, false, 1}}));
    EXPECT_EQ(record.CurrentMachineGunID, 1);
    EXPECT_EQ(record.MachineGunPurchaseStatuses, (std::vector<MachineGunItemData>{{0, true}, {1, true}}));
    EXPECT_EQ(record.CurrentRocketID, 0);
    EXPECT_EQ(record.RocketPurchaseStatuses, (std::vector<RocketItemData>{{0, true}}));
    EXPECT_EQ(record.SpecialWeapon, (std::vector<SpecialWeaponData>{{DroneWeaponType::ArtilleryStrike, 2},
                                                                    {DroneWeaponType::SpecialRocket, 1}}));
    EXPECT_TRUE(record.isTutorialDone);
    EXPECT_EQ(record.tutorialStage, 4);
    EXPECT_FALSE(record.isSoundOn);
    EXPECT_TRUE(record.isMusicOn);
    EXPECT_FALSE(record.isVibrationOn);
    EXPECT_EQ(record.LastLevelResult, LevelResultType::GameClosed);
    EXPECT_EQ(record.LastWaveData, (WaveData{2, "defend"}));
    EXPECT_EQ(record.appVersion, "2.18.3");

    EXPECT_EQ(PlayerDataToJson(record), deviceRecord);
}

// A missing key leaves the member at its default and an unknown key is skipped, even with nested
// values or after the last known key. That lets records with fewer or more keys still load.
TEST(PlayerDataJson, reads_what_it_knows_and_keeps_new_record_values_for_the_rest) {
    struct Case {
        const char* stored;
        PlayerData expected;
    };
    PlayerData onlyVersion;
    onlyVersion.appVersion = "2.18";
    PlayerData withLevel = onlyVersion;
    withLevel.Level = 3;
    PlayerData unnamedResult = onlyVersion;
    // A result number is range-checked only as a 32-bit integer: 9 arrives as the enum value 9 and
    // is neither refused nor replaced by a default.
    unnamedResult.LastLevelResult = static_cast<LevelResultType>(9);
    // This record has no version and still reads without an error. The reader leaves appVersion
    // empty, and judging the version is left to the load.
    PlayerData moneyLimits;
    moneyLimits.Money = 2147483647;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would be a constant of a wider type.
    moneyLimits.RealLevel = -2147483647 - 1;

    const Case cases[] = {
        {R"({"appVersion":"2.18"})", onlyVersion},
        {R"({"Level":3,"Extra":{"nested":[1,2]},"appVersion":"2.18","Later":true})", withLevel},
        {R"({"appVersion":"2.18","LastLevelResult":9})", unnamedResult},
        {R"({"Money":2147483647,"RealLevel":-2147483648})", moneyLimits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(PlayerDataFromJson(c.stored), c.expected);
    }
}

// The message gives the path to the bad value: a list index in brackets, a nested member after a
// dot. In the DronePurchaseStatuses list with an object and then 5, the first element passes
// although it has only an ID, so the message names index 1.
TEST(PlayerDataJson, an_unreadable_text_names_its_first_problem) {
    struct Case {
        const char* stored;
        const char* problem;
    };
    // Integers are judged by how they are written and by their full value. 0.0 is refused although
    // it equals a whole number, 2147483648 is one past the top, and 4294967296 would become 0 if
    // it were cut to 32 bits before the check. A negative Level has a rule of its own, while
    // RealLevel may be negative, as the limits case above shows.
    const Case cases[] = {
        {R"([1,2])", "the text is not a JSON object"},
        {R"("PlayerData")", "the text is not a JSON object"},
        {R"({"Money":"100"})", "Money is not a 32-bit integer"},
        {R"({"Money":1.5})", "Money is not a 32-bit integer"},
        {R"({"Level":0.0})", "Level is not a 32-bit integer"},
        {R"({"Money":2147483648})", "Money is not a 32-bit integer"},
        {R"({"Money":-2147483649})", "Money is not a 32-bit integer"},
        {R"({"Money":18446744073709551615})", "Money is not a 32-bit integer"},
        {R"({"isSoundOn":1})", "isSoundOn is not true or false"},
        {R"({"appVersion":2.18})", "appVersion is not a string"},
        {R"({"appVersion":null})", "appVersion is not a string"},
        {R"({"DronePurchaseStatuses":{}})", "DronePurchaseStatuses is not a list"},
        {R"({"DronePurchaseStatuses":[{"<ID>k__BackingField":0},5]})",
         "DronePurchaseStatuses[1] is not a JSON object"},
        {R"({"RocketPurchaseStatuses":[{"<IsPurchased>k__BackingField":"yes"}]})",
         "RocketPurchaseStatuses[0].<IsPurchased>k__BackingField is not true or false"},
        {R"({"SpecialWeapon":[{"<AmmoCount>k__BackingField":true}]})",
         "SpecialWeapon[0].<AmmoCount>k__BackingField is not a 32-bit integer"},
        {R"({"LastLevelResult":4294967296})", "LastLevelResult is not a 32-bit integer"},
        {R"({"LastWaveData":[]})", "LastWaveData is not a JSON object"},
        {R"({"LastWaveData":{"Index":0,"LevelType":null}})", "LastWaveData.LevelType is not a string"},
        {R"({"Level":-1,"appVersion":"2.18"})", "Level is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        try {
            PlayerDataFromJson(c.stored);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const UnreadablePlayerDataError& error) {
            // Both sides are C strings, so the text has to be compared with STREQ; EXPECT_EQ would
            // compare the pointers.
            EXPECT_STREQ(error.what(), c.problem);
        }
    }
}

TEST(PlayerDataJson, text_that_is_not_json_is_unreadable) {
    // The four texts are an object cut short, bare words, a trailing comma, and a second value
    // after a complete object.
    for (const char* stored : {"{", "not json", "{\"Level\":1,}", "{\"Level\":1}{}"}) {
        SCOPED_TRACE(stored);
        try {
            PlayerDataFromJson(stored);
            ADD_FAILURE() << "read without complaint";
        } catch (const UnreadablePlayerDataError& error) {
            // rfind with position 0 can match only at the start, so this is a prefix check. The
            // byte number after the prefix differs between the texts and is left open.
            EXPECT_EQ(std::string(error.what()).rfind("the text is not JSON (byte ", 0), 0u) << error.what();
        }
    }
}

// Whatever the input, the reader must end in its own exception type, not in a stack overflow or in
// an exception of another type, which would break out of the loop here.
TEST(PlayerDataJson, hostile_text_is_only_ever_unreadable) {
    struct Case {
        const char* name;
        std::string stored;
        std::string problem;
    };
    // The brackets are never closed, yet the expected error is the depth at byte 17, so the bound
    // must act while the text is being read and not after a full parse.
    const std::string deep(100000, '[');
    // Sixteen levels are allowed and the byte named is the bracket that opens the seventeenth,
    // counting bytes from 1. In the SpecialWeapon case the object is level 1, its list at byte 18
    // is level 2, and fifteen more brackets reach level 17 at byte 33. For a number out of range
    // the byte is its last character: 1e999 fills bytes 10 to 14.
    const Case cases[] = {
        {"nested a hundred thousand deep", deep, "the text is nested deeper than a record (byte 17)"},
        {"nested past the bound in a list",
         R"({"SpecialWeapon":[)" + std::string(15, '[') + std::string(16, ']') + "}",
         "the text is nested deeper than a record (byte 33)"},
        {"number beyond a double", R"({"Money":1e999})",
         "the text has a number beyond the range of a double (byte 14)"},
        {"negative number beyond a double", R"({"Level":-1e400})",
         "the text has a number beyond the range of a double (byte 15)"},
        {"bad UTF-8", "{\"appVersion\":\"2.18\xc0\xaf\"}", "the text is not JSON (byte 20)"},
        {"list of the wrong kind a million long",
         R"({"RocketPurchaseStatuses":[)" +
             [] {
                 std::string many;
                 // Builds a list of a million ones; the first element is already of the wrong
                 // kind, so index 0 is the one reported.
                 for (int i = 0; i < 1000000; ++i) many += i == 0 ? "1" : ",1";
                 return many;
             }() +
             "]}",
         "RocketPurchaseStatuses[0] is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            PlayerDataFromJson(c.stored);
            ADD_FAILURE() << "read without complaint";
        } catch (const UnreadablePlayerDataError& error) {
            EXPECT_EQ(error.what(), c.problem);
        }
    }
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
