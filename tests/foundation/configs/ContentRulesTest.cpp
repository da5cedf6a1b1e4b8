/*
 * Breaks a valid configuration in one chosen way per case and compares the complete list of
 * messages the content rules give back. A case in the table holds an edit and the expected texts;
 * the parameterized test applies the edit to a fresh ValidConfig() and collects the messages
 * through MessagesFor. Because whole lists are compared, a case also proves that its edit triggers
 * no further rule. A separate test checks that the untouched configuration gives no messages,
 * which the other cases depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentRoot.h"
#include "foundation/configs/ContentRules.h"
#include "tests/foundation/configs/ConfigFixtures.h"

namespace Game::Configs::Testing {
namespace {

using Scripts::Drone::DroneWeaponType;

// The label becomes part of the test name, so it must be unique in the table and consist of
// characters that GoogleTest accepts in names, such as letters and digits. An empty messages list
// means that the edit must be accepted.
struct RuleCase {
    std::string label;
    std::function<void(RootConfig&)> breakRule;
    std::vector<std::string> messages;
};

// These prefixes must match the file names that the rules receive in MessagesFor. They are defined
// above the table because its messages are built from them during static initialization, which
// follows the order of definition within a source file.
const std::string scenes = "content/configs/scenes.json: ";
const std::string player = "content/configs/player.json: ";
const std::string drones = "content/configs/drones.json: ";

// Keeps the order in which the issues are reported, so the expected lists are sensitive to order
// too. The source tree root supplies the file names put in front of the messages; the values
// checked come from config.
std::vector<std::string> MessagesFor(const RootConfig& config) {
    std::vector<std::string> messages;
    for (const engine::ContentIssue& issue :
         CheckContentRules(config, RootConfigFiles::In(engine::ContentRoot::SourceTree()))) {
        messages.push_back(issue.Message());
    }
    return messages;
}

// Where several rules could apply to one fault, the expected list shows which one speaks. A
// repeated ID, for example, gives the duplicate message alone, without a second one about ids out
// of list order.
const std::vector<RuleCase> ruleCases = {
    {"FourLevels",
     [](RootConfig& c) {
         // Both lists shrink together, from five entries to four. Removing just the environment
         // level would also bring up the message about unequal list lengths.
         c.sceneConfig.environmentLevels.pop_back();
         c.sceneConfig.gamePlayLevels.pop_back();
     },
     {scenes +
      "sceneConfig.environmentLevels: expected more than 4 levels (the tutorial levels and at least one "
      "more), got 4"}},
    {"GameplayScenesNotParallel",
     [](RootConfig& c) { c.sceneConfig.gamePlayLevels.pop_back(); },
     {scenes + "sceneConfig.gamePlayLevels: expected one gameplay scene per environment level (5), got 4"}},
    {"EmptyEnvironmentScene",
     [](RootConfig& c) { c.sceneConfig.environmentLevels[2].sceneName.clear(); },
     {scenes + "sceneConfig.environmentLevels[2].sceneName: must name a scene"}},
    {"EmptyGameplayScene",
     [](RootConfig& c) { c.sceneConfig.gamePlayLevels[4].clear(); },
     {scenes + "sceneConfig.gamePlayLevels[4]: must name a scene"}},
    {"EmptyLobbyScene",
     [](RootConfig& c) { c.sceneConfig.lobbyTechScene.clear(); },
     {scenes + "sceneConfig.lobbyTechScene: must name a scene"}},
    {"OverrideWithoutScene",
     [](RootConfig& c) { c.sceneConfig.isOverride = true; },
     {scenes + "sceneConfig.overrideScene: must name a scene while isOverride is set"}},
    {"NoRewards",
     [](RootConfig& c) { c.playerConfig.moneyRewards.clear(); },
     {player + "playerConfig.moneyRewards: expected at least one reward"}},
    {"NegativeReward",
     [](RootConfig& c) {
         // The first reward stays valid, so the message has to name index 1 and not merely the
         // list.
         c.playerConfig.moneyRewards = {100, -5};
     },
     {player + "playerConfig.moneyRewards[1]: must not be negative, got -5"}},
    {"GunWithSixParameters",
     [](RootConfig& c) { c.dronesConfig.machineGunsData[0].Parameters.pop_back(); },
     {drones +
      "dronesConfig.machineGunsData[0].Parameters: expected 7 parameters, one per MachineGunParameterType, "
      "got 6"}},
    {"RocketWithEightParameters",
     [](RootConfig& c) {
         // The extra entry repeats Damage at position 7, yet the count message is the single one
         // expected: a list of the wrong length is reported once, as a whole.
         c.dronesConfig.rocketsData[0].Parameters.push_back({RocketParameterType::Damage, 1});
     },
     {drones +
      "dronesConfig.rocketsData[0].Parameters: expected 7 parameters, one per RocketParameterType, got 8"}},
    {"GunWithoutParametersAtAll",
     [](RootConfig& c) { c.dronesConfig.machineGunsData[0].Parameters.clear(); },
     {drones +
      "dronesConfig.machineGunsData[0].Parameters: expected 7 parameters, one per MachineGunParameterType, "
      "got 0"}},
    {"ParametersOutOfOrder",
     [](RootConfig& c) {
         // Exchanging the types alone leaves the values where they are, so no range rule is
         // touched. Both positions are wrong afterwards, and two messages are expected, in
         // ascending position.
         auto& parameters = c.dronesConfig.machineGunsData[0].Parameters;
         std::swap(parameters[0].ParameterType, parameters[1].ParameterType);
     },
     {drones +
          "dronesConfig.machineGunsData[0].Parameters[0].ParameterType: expected Damage at position 0, got "
          "FireRate",
      drones +
          "dronesConfig.machineGunsData[0].Parameters[1].ParameterType: expected FireRate at position 1, got "
          "Damage"}},
    {"NoFireSources",
     [](RootConfig& c) { c.dronesConfig.machineGunsData = {Gun(0, 0.0f)}; },
     {drones +
      "dronesConfig.machineGunsData[0].Parameters[5].Value: FireSourcesNumber must be within 1..4, got 0"}},
    {"MoreFireSourcesThanFirePoints",
     [](RootConfig& c) { c.dronesConfig.machineGunsData = {Gun(0, 4.5f)}; },
     {drones +
      "dronesConfig.machineGunsData[0].Parameters[5].Value: FireSourcesNumber must be within 1..4, got "
      "4.5"}},
    {"NoOverheatTime",
     [](RootConfig& c) {
         MachineGunData gun = Gun(0);
         // Index 3 is OverheatTime for a gun. Zero itself is refused, as the bound is exclusive.
         gun.Parameters[3].Value = 0.0f;
         c.dronesConfig.machineGunsData = {gun};
     },
     {drones + "dronesConfig.machineGunsData[0].Parameters[3].Value: OverheatTime must be above 0, got 0"}},
    {"NegativeRechargeTime",
     [](RootConfig& c) {
         MachineGunData gun = Gun(0);
         // A gun has RechargeTime at index 4, whereas a rocket has it at index 3, so the two cases
         // edit different positions.
         gun.Parameters[4].Value = -1.0f;
         c.dronesConfig.machineGunsData = {gun};
     },
     {drones + "dronesConfig.machineGunsData[0].Parameters[4].Value: RechargeTime must be above 0, got -1"}},
    {"FireSourcesAtBothEndsAndBetween",
     [](RootConfig& c) {
         // Both ends of 1..4 are allowed, and so is a fraction such as 2.5. The ids run 0, 1, 2 so
         // that the list order rule stays quiet.
         c.dronesConfig.machineGunsData = {Gun(0, 1.0f), Gun(1, 2.5f), Gun(2, 4.0f)};
     },
     {}},
    {"FiveRocketsPerShot",
     [](RootConfig& c) { c.dronesConfig.rocketsData = {Rocket(0, 5.0f)}; },
     {drones + "dronesConfig.rocketsData[0].Parameters[4].Value: AmmoPerShoot must be within 1..4, got 5"}},
    {"RocketsPerShotBelowOne",
     [](RootConfig& c) { c.dronesConfig.rocketsData = {Rocket(0, 0.5f)}; },
     {drones + "dronesConfig.rocketsData[0].Parameters[4].Value: AmmoPerShoot must be within 1..4, got 0.5"}},
    {"NoRocketLockTime",
     [](RootConfig& c) {
         RocketData rocket = Rocket(0);
         // Index 5 is AimingTime for a rocket; the same index in a gun is FireSourcesNumber, which
         // has a range rule instead.
         rocket.Parameters[5].Value = 0.0f;
         c.dronesConfig.rocketsData = {rocket};
     },
     {drones + "dronesConfig.rocketsData[0].Parameters[5].Value: AimingTime must be above 0, got 0"}},
    {"NegativeRocketRechargeTime",
     [](RootConfig& c) {
         RocketData rocket = Rocket(0);
         // The message shows the value as -2, without decimals, although it is stored as a float.
         rocket.Parameters[3].Value = -2.0f;
         c.dronesConfig.rocketsData = {rocket};
     },
     {drones + "dronesConfig.rocketsData[0].Parameters[3].Value: RechargeTime must be above 0, got -2"}},
    {"DuplicateDroneId",
     [](RootConfig& c) { c.dronesConfig.dronesData.push_back(Drone(0, 2, 500)); },
     {drones + "dronesConfig.dronesData[1].ID: ID 0 is already used by dronesData[0]"}},
    {"IdsNotInListOrder",
     [](RootConfig& c) { c.dronesConfig.machineGunsData.push_back(Gun(2)); },
     {drones +
      "dronesConfig.machineGunsData[1].ID: expected 1 (catalogue ids run 0..n-1 in list order), got 2"}},
    {"FreshIdOfMinusOne",
     [](RootConfig& c) { c.dronesConfig.rocketsData[0].ID = -1; },
     {drones +
      "dronesConfig.rocketsData[0].ID: expected 0 (catalogue ids run 0..n-1 in list order), got -1"}},
    {"OnlyAPaidDrone",
     [](RootConfig& c) { c.dronesConfig.dronesData = {Drone(0, 0, 100)}; },
     {drones + "dronesConfig.dronesData: expected a free item (cost 0, not rewarded) that opens at level 0"}},
    {"FreeGunOpensLater",
     [](RootConfig& c) { c.dronesConfig.machineGunsData[0].levelToOpen = 1; },
     {drones +
      "dronesConfig.machineGunsData: expected a free item (cost 0, not rewarded) that opens at level 0"}},
    {"OnlyARewardedRocket",
     [](RootConfig& c) { c.dronesConfig.rocketsData[0].isReward = true; },
     {drones +
      "dronesConfig.rocketsData: expected a free item (cost 0, not rewarded) that opens at level 0"}},
    {"NoRockets",
     [](RootConfig& c) { c.dronesConfig.rocketsData.clear(); },
     {drones +
      "dronesConfig.rocketsData: expected a free item (cost 0, not rewarded) that opens at level 0"}},
    {"NegativeCost",
     [](RootConfig& c) { c.dronesConfig.dronesData.push_back(Drone(1, 3, -10)); },
     {drones + "dronesConfig.dronesData[1].cost: must not be negative, got -10"}},
    {"BulletIdPastTheTemplates",
     [](RootConfig& c) { c.dronesConfig.machineGunsData[0].bulletID = 1; },
     {drones +
      "dronesConfig.machineGunsData[0].bulletID: expected an index into playerConfig.bulletPrefab (0..0), "
      "got 1"}},
    {"NegativeBulletId",
     [](RootConfig& c) { c.dronesConfig.machineGunsData[0].bulletID = -1; },
     {drones +
      "dronesConfig.machineGunsData[0].bulletID: expected an index into playerConfig.bulletPrefab (0..0), "
      "got -1"}},
    {"NoBulletTemplates",
     [](RootConfig& c) { c.playerConfig.bulletPrefab.clear(); },
     {drones +
      "dronesConfig.machineGunsData[0].bulletID: expected an index into playerConfig.bulletPrefab, which "
      "is empty"}},
    {"FreeDronesOutOfOrder",
     [](RootConfig& c) {
         // Drones 0, 1, 3 and 4 are free and open at levels 0, 5, 3 and 3. Drone 2 costs 300 and
         // is left out of the comparison, so drone 3 is measured against drone 1: 3 after 5 is an
         // error. Drone 4 follows drone 3 with an equal level, which is allowed, and gives no
         // second message.
         c.dronesConfig.dronesData = {Drone(0), Drone(1, 5), Drone(2, 1, 300), Drone(3, 3), Drone(4, 3)};
     },
     {drones +
      "dronesConfig.dronesData[3].levelToOpen: free drones must be listed by ascending levelToOpen, got 3 "
      "after 5 (dronesData[1])"}},
    {"SpecialWeaponListedTwice",
     [](RootConfig& c) {
         SpecialWeaponData weapon;
         weapon.WeaponType = DroneWeaponType::SpecialRocket;
         SpecialWeaponData artillery;
         artillery.WeaponType = DroneWeaponType::ArtilleryStrike;
         // The artillery entry between the two equal ones shows that duplicates are found even
         // when they are not neighbours. The message is placed at the later entry and points back
         // to index 0.
         c.dronesConfig.specialWeaponsData = {weapon, artillery, weapon};
     },
     {drones + "dronesConfig.specialWeaponsData[2].WeaponType: SpecialRocket is already listed at "
               "specialWeaponsData[0]"}},
    {"EveryBrokenRuleAtOnce",
     [](RootConfig& c) {
         // One fault in each of the three files shows that checking goes on after the first
         // problem, and that the messages come in the order scenes, player, drones.
         c.sceneConfig.gamePlayLevels.clear();
         c.playerConfig.moneyRewards.clear();
         c.dronesConfig.rocketsData[0].ID = 1;
     },
     {scenes + "sceneConfig.gamePlayLevels: expected one gameplay scene per environment level (5), got 0",
      player + "playerConfig.moneyRewards: expected at least one reward",
      drones + "dronesConfig.rocketsData[0].ID: expected 0 (catalogue ids run 0..n-1 in list order), got 1"}},
};

class ContentRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContentRules, ABrokenRuleIsReportedWithFileAndField) {
    // A new configuration per case keeps one edit from leaking into the next.
    RootConfig config = ValidConfig();
    GetParam().breakRule(config);
    EXPECT_EQ(MessagesFor(config), GetParam().messages);
}

// Without the name generator the cases would be numbered, and a failure would not tell which rule
// it concerns.
INSTANTIATE_TEST_SUITE_P(Rules, ContentRules, ::testing::ValuesIn(ruleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.label; });

// If the fixture itself broke a rule, its message would turn up in the other cases as well; this
// failing test then points to the cause.
TEST(ContentRulesFixture, TheValidConfigurationKeepsEveryRule) {
    EXPECT_EQ(MessagesFor(ValidConfig()), std::vector<std::string>{});
}

}  // namespace
}  // namespace Game::Configs::Testing
