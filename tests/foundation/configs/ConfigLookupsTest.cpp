/*
 * Checks how the catalogue and effect records answer lookups, on small configurations built in
 * memory. Items are found by ID and special weapons by weapon type, with a null pointer when there
 * is none, while weapon parameters are read by position and fall back to zero. Most drone tests
 * start from a fresh Catalogue() and may change it, so they share no state and can run in any
 * order. The last test pins the defaults of newly made records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "tests/foundation/configs/ConfigFixtures.h"

namespace Game::Configs::Testing {
namespace {

using Scripts::Drone::DroneWeaponType;

// Gun 1 and rocket 0 get seven values that differ from one another within the list, so a lookup
// that reads a neighbouring position returns a visibly wrong number. Gun 0 keeps the fixture
// values, which shows whether the ID is respected: Damage is 10 there and 22 for gun 1.
DronesConfig Catalogue() {
    DronesConfig config;
    config.dronesData = {Drone(0), Drone(1, 2, 900)};
    config.machineGunsData = {Gun(0), Gun(1)};
    config.machineGunsData[1].Parameters = GunParameters({22, 0.2f, 1.8f, 4, 3, 1, 180});
    config.rocketsData = {Rocket(0)};
    config.rocketsData[0].Parameters = RocketParameters({6, 70, 5, 3.5f, 2, 1, 45});
    return config;
}

TEST(DronesConfigLookups, FindEachItemByIdAndNothingForAMissingId) {
    const DronesConfig config = Catalogue();
    // The fatal assertion ends the test on null, before the next line dereferences the pointer.
    ASSERT_NE(config.GetDroneData(1), nullptr);
    EXPECT_EQ(config.GetDroneData(1)->cost, 900);
    ASSERT_NE(config.GetMachineGunData(1), nullptr);
    EXPECT_EQ(config.GetMachineGunData(1)->ID, 1);
    ASSERT_NE(config.GetRocketData(0), nullptr);

    // These cover an ID below the range, the first one past the two drones and two guns, and one
    // far outside. The value -1 is also the ID a fresh record carries.
    for (const int missing : {-1, 2, 99}) {
        EXPECT_EQ(config.GetDroneData(missing), nullptr) << missing;
        EXPECT_EQ(config.GetMachineGunData(missing), nullptr) << missing;
        EXPECT_EQ(config.GetRocketData(missing), nullptr) << missing;
    }
}

TEST(DronesConfigLookups, ParametersComeFromTheirPosition) {
    const DronesConfig config = Catalogue();
    // The expected pairs are written out by name instead of being derived from an index, so a
    // reordered enumeration would fail here.
    const std::vector<std::pair<MachineGunParameterType, float>> gun = {
        {MachineGunParameterType::Damage, 22},
        {MachineGunParameterType::FireRate, 0.2f},
        {MachineGunParameterType::ExplosionRadius, 1.8f},
        {MachineGunParameterType::OverheatTime, 4},
        {MachineGunParameterType::RechargeTime, 3},
        {MachineGunParameterType::FireSourcesNumber, 1},
        {MachineGunParameterType::ProjectileSpeed, 180},
    };
    for (const auto& [type, value] : gun) {
        EXPECT_EQ(config.GetActualParameter(1, type), value) << static_cast<int>(type);
    }
    const std::vector<std::pair<RocketParameterType, float>> rocket = {
        {RocketParameterType::AmmoValue, 6},        {RocketParameterType::Damage, 70},
        {RocketParameterType::ExplosionRadius, 5},  {RocketParameterType::RechargeTime, 3.5f},
        {RocketParameterType::AmmoPerShoot, 2},     {RocketParameterType::AimingTime, 1},
        {RocketParameterType::ProjectileSpeed, 45},
    };
    for (const auto& [type, value] : rocket) {
        EXPECT_EQ(config.GetActualParameter(0, type), value) << static_cast<int>(type);
    }
}

TEST(DronesConfigLookups, TheEntrysOwnParameterTypeIsNotConsulted) {
    DronesConfig config = Catalogue();
    auto& parameters = config.machineGunsData[1].Parameters;
    // Swaps the labels and leaves the values in place: entry 0 now claims to be FireSourcesNumber
    // but still holds 22. Damage must still give 22, the value at index 0; a search by label would
    // give 1.
    std::swap(parameters[0].ParameterType, parameters[5].ParameterType);
    EXPECT_EQ(config.GetActualParameter(1, MachineGunParameterType::Damage), 22);
    EXPECT_EQ(config.GetActualParameter(1, MachineGunParameterType::FireSourcesNumber), 1);
}

TEST(DronesConfigLookups, AMissingItemOrAShortListGivesZero) {
    DronesConfig config = Catalogue();
    // Keeps indices 0 to 2, so ExplosionRadius at index 2 is the last readable value, 5, and
    // RechargeTime at index 3 is the first to fall past the end and give 0.
    config.rocketsData[0].Parameters.resize(3);
    // No gun or rocket has ID 7, so the whole range of parameter types must give zero without a
    // list to read from.
    for (int k = 0; k < machineGunParameterCount; ++k) {
        EXPECT_EQ(config.GetActualParameter(7, static_cast<MachineGunParameterType>(k)), 0.0f) << k;
    }
    for (int k = 0; k < rocketParameterCount; ++k) {
        EXPECT_EQ(config.GetActualParameter(7, static_cast<RocketParameterType>(k)), 0.0f) << k;
    }
    EXPECT_EQ(config.GetActualParameter(0, RocketParameterType::ExplosionRadius), 5.0f);
    EXPECT_EQ(config.GetActualParameter(0, RocketParameterType::RechargeTime), 0.0f);
    EXPECT_EQ(config.GetActualParameter(0, RocketParameterType::ProjectileSpeed), 0.0f);
}

TEST(DronesConfigLookups, SpecialWeaponsAreFoundByWeaponType) {
    DronesConfig config;
    SpecialWeaponData artillery;
    artillery.WeaponType = DroneWeaponType::ArtilleryStrike;
    artillery.name = "Artillery strike";
    config.specialWeaponsData = {artillery};

    ASSERT_NE(config.GetSpecialWeaponData(DroneWeaponType::ArtilleryStrike), nullptr);
    EXPECT_EQ(config.GetSpecialWeaponData(DroneWeaponType::ArtilleryStrike)->name, "Artillery strike");
    // A weapon type that is not listed gives null even though the list itself is not empty.
    EXPECT_EQ(config.GetSpecialWeaponData(DroneWeaponType::SpecialRocket), nullptr);
}

TEST(EffectsConfigLookups, TheFirstEntryOfAKindWinsAndAMissingKindGivesNone) {
    EffectsConfig config;
    config.effects = {{EffectType::RocketIdle, {"templates/effects/trail.json"}},
                      {EffectType::RocketExplosion, {"templates/effects/first.json"}},
                      {EffectType::RocketExplosion, {"templates/effects/second.json"}}};

    // Two entries share this kind, and list order decides between them: first.json is returned and
    // second.json is out of reach of this lookup.
    ASSERT_NE(config.GetActualEffect(EffectType::RocketExplosion), nullptr);
    EXPECT_EQ(config.GetActualEffect(EffectType::RocketExplosion)->path, "templates/effects/first.json");
    EXPECT_EQ(config.GetActualEffect(EffectType::NuclearExplosion), nullptr);
}

TEST(FreshRecords, HaveTheirDocumentedDefaults) {
    const RocketData rocket;
    // Catalogue ids start at 0, so -1 keeps a record whose ID was not set apart from the first
    // item.
    EXPECT_EQ(rocket.ID, -1);
    EXPECT_EQ(rocket.scale, 1.0f);
    EXPECT_EQ(rocket.costPerShoot, 100);
    EXPECT_EQ(rocket.hitExplosionEffect, EffectType::RocketExplosion);
    EXPECT_EQ(DroneData{}.ID, -1);
    EXPECT_EQ(DroneData{}.scale, 1.0f);
    EXPECT_EQ(MachineGunData{}.ID, -1);
    EXPECT_EQ(MachineGunData{}.scale, 1.0f);

    const PlayerConfig player;
    EXPECT_EQ(player.cameraSpeedIncrementRange, 130.0f);
    EXPECT_EQ(player.cameraSpeedIncrement, 40.0f);
    // Alpha is zero as well, so a colour that was not configured is fully transparent rather than
    // opaque black.
    for (const engine::Color color :
         {player.rocketGoodColor, player.rocketBadColor, player.rocketNeutralColor, player.emissionColor}) {
        EXPECT_EQ(color, engine::Color(0, 0, 0, 0));
    }
    EXPECT_EQ(player.gpMask.bits, 0u);
    EXPECT_EQ(player.cameraSpeedIncrementCurve.Length(), 0u);
}

}  // namespace
}  // namespace Game::Configs::Testing
