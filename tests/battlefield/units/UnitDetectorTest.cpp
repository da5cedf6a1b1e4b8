/*
 * Checks how a detector turns registry answers into targets, distances and yes-or-no results. The
 * fixture wires it to a fake registry, and each test registers targets along the x axis and then
 * queries. Nearest-target queries measure to a target's transform, while the area query measures
 * to the closest point of its body, so the same target can count for one and not for the other.
 * The radius limits IsAnyTargets and the area query, but not the search for the nearest target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battlefield/units/UnitDetector.h"
#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Units::Testing {
namespace {

using ::testing::ElementsAre;

// A detector of radius 5 on a child of a soldier at (0, 0, 0); targets placed along the x axis.
class UnitDetectorTest : public ::testing::Test {
protected:
    // The soldier stays inactive until the detector has its registry and radius, so the detector
    // does not wake without them.
    UnitDetectorTest() {
        engine::GameObject& soldier = InactiveRoot(Root("Soldier"));
        detector = &AddInjected<UnitDetector>(soldier.CreateChild("Detector"), container);
        detector->UpdateRadius(5.0f);
        soldier.SetActive(true);
    }

    engine::GameObject& Root(std::string name) {
        return world.GetSceneManager().StartScene().CreateRoot(std::move(name));
    }

    // Creates a target with 1 hit point and registers it. The world owns the object; the registry
    // list holds only a pointer.
    FakeTarget& Target(Team team, float x, float bodyRadius = 0.0f) {
        engine::GameObject& object = Root("Target" + std::to_string(container.targets.size()));
        object.GetTransform().SetPosition({x, 0.0f, 0.0f});
        FakeTarget& target = object.AddComponent<FakeTarget>(team, 1.0f, bodyRadius);
        container.targets.push_back(&target);
        return target;
    }

    engine::World world;
    FakeUnitsContainer container;
    UnitDetector* detector = nullptr;
};

TEST_F(UnitDetectorTest, IsAnyTargetsIsStrictlyWithinTheRadiusOfTheNearestTarget) {
    struct Case {
        const char* name;
        std::vector<float> enemyPositions;
        bool expected;
    };
    const Case cases[] = {
        {"none", {}, false},
        {"just inside", {4.99f}, true},
        {"exactly at the radius", {5.0f}, false},
        {"beyond", {7.0f}, false},
        // Measured to the transform, not the body: a large body reaching inside does not count.
        {"nearest out of range, a farther one too", {6.0f, 9.0f}, false},
        {"nearest in range among others", {9.0f, 3.0f}, true},
    };
    for (const Case& c : cases) {
        // Empties the registry list only. Objects from earlier cases stay in the world but are no
        // longer found.
        container.targets.clear();
        for (const float x : c.enemyPositions) {
            // With a body radius of 3, the target at 6 reaches in to 3, inside the radius of 5,
            // yet it must not count because its transform is outside.
            Target(Team::Enemies, x, 3.0f);
        }
        EXPECT_EQ(detector->IsAnyTargets(Team::Enemies), c.expected) << c.name;
    }
}

TEST_F(UnitDetectorTest, QueriesAskForTheSideGivenFromTheDetectorsOwnPosition) {
    detector->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    FakeTarget& ally = Target(Team::Player, 2.0f);
    // Far outside the radius of 5, and still returned by the nearest-target queries below.
    FakeTarget& farEnemy = Target(Team::Enemies, 100.0f);

    EXPECT_EQ(detector->CurrentDamageTarget(Team::Enemies), &farEnemy);
    EXPECT_EQ(detector->CurrentDamageTarget(Team::Player), &ally);
    EXPECT_EQ(detector->CurrentDamageTarget(Team::Neutral), nullptr);
    EXPECT_TRUE(detector->IsAnyEnemiesInGame(Team::Enemies));
    EXPECT_FALSE(detector->IsAnyEnemiesInGame(Team::Neutral));
    EXPECT_EQ(detector->CurrentShootingTarget(Team::Enemies), &farEnemy.GetTransform());
    EXPECT_EQ(detector->CurrentShootingTarget(Team::Neutral), nullptr);
    // Every query so far must have asked from the detector's own position, whichever side it asked
    // for.
    for (const engine::Vector3& asked : container.nearestAskedFrom) {
        EXPECT_EQ(asked, engine::Vector3(1.0f, 2.0f, 3.0f));
    }

    // Set directly, without a hit; the fake registry skips dead targets, so the side has none
    // left.
    farEnemy.dead = true;
    EXPECT_EQ(detector->CurrentDamageTarget(Team::Enemies), nullptr);
    EXPECT_FALSE(detector->IsAnyTargets(Team::Enemies));
}

TEST_F(UnitDetectorTest,
       DistanceToTheShootingTargetRunsFromTheGivenTransformToTheBodyPointFacingTheDetector) {
    EXPECT_EQ(detector->DistanceToCurrentShootingTarget(Team::Enemies, detector->GetTransform()),
              std::numeric_limits<float>::infinity());

    Target(Team::Enemies, 10.0f, 2.0f);
    // The body point closest to the detector at the origin is (8, 0, 0).
    EXPECT_FLOAT_EQ(detector->DistanceToCurrentShootingTarget(Team::Enemies, detector->GetTransform()), 8.0f);
    engine::GameObject& muzzle = Root("Muzzle");
    // From (8, 3, 4) to the body point (8, 0, 0) is 5. Taking the point that faces the muzzle
    // instead would give about 3.39.
    muzzle.GetTransform().SetPosition({8.0f, 3.0f, 4.0f});
    EXPECT_FLOAT_EQ(detector->DistanceToCurrentShootingTarget(Team::Enemies, muzzle.GetTransform()), 5.0f);
}

TEST_F(UnitDetectorTest, TheAreaQuerySparesTheSideGivenAndIncludesABodyExactlyAtTheRadius) {
    // 7 - 2 = 5 is exactly the radius and counts; the next target's 7.5 - 2 = 5.5 does not.
    FakeTarget& atRadius = Target(Team::Enemies, 7.0f, 2.0f);
    Target(Team::Enemies, 7.5f, 2.0f);
    FakeTarget& neutral = Target(Team::Neutral, 1.0f);
    Target(Team::Player, 1.0f);

    EXPECT_THAT(detector->CurrentDamageTargets(Team::Player), ElementsAre(&atRadius, &neutral));

    // The new radius applies to the next query: the neutral target at distance 1 is now outside
    // 0.5.
    detector->UpdateRadius(0.5f);
    EXPECT_EQ(detector->Radius(), 0.5f);
    EXPECT_TRUE(detector->CurrentDamageTargets(Team::Player).empty());
}

TEST_F(UnitDetectorTest, AnUninjectedDetectorNamesItsObject) {
    // Never activated, so the failure comes from the query itself and not from waking.
    engine::GameObject& stray = InactiveRoot(Root("Stray"));
    UnitDetector& uninjected = stray.AddComponent<UnitDetector>();
    try {
        uninjected.IsAnyTargets(Team::Enemies);
        FAIL() << "expected a failure";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("'Stray'"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("units registry"));
    }
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
