/*
 * Builds navigation meshes straight from lists of boxes, with no scene or world, and checks what
 * they answer. One group samples points and finds paths on a walled ground with a separate strip
 * beside it. The other feeds the builder turned, flat and unusable inputs and compares the error
 * texts. Expected positions carry tolerances, because the mesh ends some way inside the edges of
 * the boxes it is built from.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/NavTestLevel.h"

namespace engine {
namespace {

using navigation_test::Box;
using navigation_test::InsideWall;

// The walled ground plus a strip of area 20 (past Detour's 16 flag bits) beside it, out of reach.
NavMeshBuildInput WalledGroundWithStrip() {
    NavMeshBuildInput input = navigation_test::WalledGround();
    // The strip covers x from 25 to 35 and the ground ends at x = 20, so a 5 m gap keeps the two
    // apart. Its top is also at height 0.
    input.walkable.push_back(Box({30.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 4.0f}, 20));
    return input;
}

class WalledLevel : public ::testing::Test {
protected:
    // The test framework makes a new fixture for each test, so the mesh is built again for every
    // one of them.
    const std::unique_ptr<NavMesh> mesh = std::make_unique<NavMesh>(NavMesh::Build(WalledGroundWithStrip()));
};

TEST_F(WalledLevel, SamplingFindsTheNearestPointWithinReachOnAllowedAreas) {
    struct Case {
        std::string name;
        Vector3 point;
        float maxDistance;
        NavAreaMask mask;
        bool hit;
        Vector3 expected;
    };
    // The same point is tried with two reaches to pin down the limit. From (23, 0, 10) the mesh
    // edge near x = 19.5 is about 3.5 m away, so 5 finds it and 3 does not. From the wall's centre
    // the edge near x = 1.5 is found with 2 and not with 1. The mask for area 7 misses although
    // there is ground right below the point, because no box has that area.
    const Case cases[] = {
        {"above the ground", {3.0f, 1.5f, 3.0f}, 2.0f, NavAreaMask::All(), true, {3.0f, 0.0f, 3.0f}},
        {"beside the ground, within reach",
         {23.0f, 0.0f, 10.0f},
         5.0f,
         NavAreaMask::FromArea(0),
         true,
         {19.5f, 0.0f, 10.0f}},
        {"beside the ground, out of reach", {23.0f, 0.0f, 10.0f}, 3.0f, NavAreaMask::FromArea(0), false, {}},
        {"inside the wall, out of reach", {0.0f, 0.0f, 0.0f}, 1.0f, NavAreaMask::All(), false, {}},
        {"inside the wall, within reach",
         {0.0f, 0.0f, 0.0f},
         2.0f,
         NavAreaMask::All(),
         true,
         {1.5f, 0.0f, 0.0f}},
        {"an area above the flag bits, by its mask",
         {30.0f, 3.0f, 0.0f},
         5.0f,
         NavAreaMask::FromArea(20),
         true,
         {30.0f, 0.0f, 0.0f}},
        {"a mask of areas the mesh lacks", {3.0f, 0.5f, 3.0f}, 50.0f, NavAreaMask::FromArea(7), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavMeshHit hit = mesh->SamplePosition(c.point, c.maxDistance, c.mask);
        ASSERT_EQ(hit.hit, c.hit);
        if (c.hit) {
            // The wall's centre is equally far from both sides, so x may come out as 1.5 or -1.5.
            // Every other expected x is positive, so dropping the sign costs little there.
            EXPECT_NEAR(std::fabs(hit.position.x), c.expected.x, 0.35f);
            EXPECT_NEAR(hit.position.y, c.expected.y, 0.05f);
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.35f);
            EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.point), 1e-4f);
            EXPECT_LE(hit.distance, c.maxDistance);
        } else {
            // A miss gives back the query point unchanged with an infinite distance, so a caller
            // must look at the hit flag before using the position.
            EXPECT_EQ(hit.position, c.point);
            EXPECT_EQ(hit.distance, std::numeric_limits<float>::infinity());
        }
    }
}

TEST_F(WalledLevel, SampleReportsTheAreaFound) {
    EXPECT_EQ(mesh->SamplePosition({30.0f, 0.0f, 0.0f}, 1.0f).area, 20);
    EXPECT_EQ(mesh->SamplePosition({5.0f, 0.0f, 0.0f}, 1.0f).area, 0);
}

TEST_F(WalledLevel, PathGoesAroundTheWall) {
    const NavMeshPath path = mesh->CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f});
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    // Start and end make two corners; at least one more is needed to bend around the wall.
    ASSERT_GE(path.corners.size(), 3u);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        // The corners themselves may sit right beside the wall, so the middle of each leg is
        // tested. A straight line from x = -8 to x = 8 would have its middle at the origin, inside
        // the wall.
        const Vector3 middle = Vector3::Lerp(path.corners[i - 1], path.corners[i], 0.5f);
        EXPECT_FALSE(InsideWall(middle)) << middle;
    }
    // Around an end of the wall: two legs of about 12.35 m and 3 m along its end.
    EXPECT_NEAR(path.Length(), 27.7f, 1.5f);
}

TEST_F(WalledLevel, PathToAnUnreachableIslandIsPartialAndOffMeshEndsAreInvalid) {
    const NavMeshPath partial = mesh->CalculatePath({18.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f});
    EXPECT_EQ(partial.status, NavMeshPathStatus::Partial);
    ASSERT_FALSE(partial.corners.empty());
    // A partial path still has corners and stops on the ground, short of its edge at x = 20.
    EXPECT_LT(partial.corners.back().x, 20.0f);
    // The start is 60 m from the ground's edge, too far to be matched to the mesh, so the result
    // is invalid and not partial.
    EXPECT_EQ(mesh->CalculatePath({-80.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}).status,
              NavMeshPathStatus::Invalid);
}

TEST(NavMeshBuild, AcceptsTurnedObstaclesAndFlatPlanes) {
    NavMeshBuildInput input;
    // A height of 0 makes the box a plane, which must still count as walkable.
    input.walkable.push_back(Box({0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 20.0f}));
    NavMeshSourceBox turned = Box({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 8.0f});
    turned.rotation = Quaternion::AngleAxis(45.0f, Vector3::up);
    input.obstacles.push_back(turned);
    const NavMesh mesh = NavMesh::Build(input);
    EXPECT_TRUE(mesh.SamplePosition({6.0f, 0.0f, 6.0f}, 0.5f).hit);
    // The turned wall runs along (1, 0, 1); its middle is carved out.
    EXPECT_FALSE(mesh.SamplePosition({1.0f, 0.0f, 1.0f}, 0.5f).hit);
    // This point is about 4.24 m from the turned wall's middle line, while the wall reaches only 1
    // m to each side of it.
    EXPECT_TRUE(mesh.SamplePosition({-3.0f, 0.0f, 3.0f}, 0.5f).hit);
}

TEST(NavMeshBuild, ReportsInputsItCannotBuild) {
    // Turns either outcome into text. A build that wrongly succeeds then fails the comparison as
    // "built" instead of passing unnoticed.
    const auto message = [](const NavMeshBuildInput& input) {
        try {
            NavMesh::Build(input);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("built");
    };
    NavMeshBuildInput empty;
    // The input has an obstacle but nothing to walk on, and the message counts that one obstacle.
    empty.obstacles.push_back(Box(Vector3::zero, Vector3::one));
    EXPECT_EQ(message(empty), "NavMesh::Build: no walkable boxes in the input (1 obstacles)");

    NavMeshBuildInput badArea;
    badArea.walkable.push_back(Box(Vector3::zero, {10.0f, 0.0f, 10.0f}, 32));
    EXPECT_EQ(message(badArea), "NavMesh::Build: area 32 is outside 0..31");

    NavMeshBuildInput tooManyAreas;
    // Areas 0 to 16 are each valid on their own, so only their number, one above the limit, can be
    // the reason for the error.
    for (int area = 0; area < 17; ++area) {
        tooManyAreas.walkable.push_back(
            Box({static_cast<float>(area) * 10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}, area));
    }
    EXPECT_EQ(message(tooManyAreas), "NavMesh::Build: 17 distinct walkable areas; one mesh holds at most 16");

    NavMeshBuildInput buried;
    buried.walkable.push_back(Box(Vector3::zero, {10.0f, 0.0f, 10.0f}));
    // The obstacle stands on the plane and overlaps it by 1 m on each side, so no edge is left
    // free.
    buried.obstacles.push_back(Box({0.0f, 1.0f, 0.0f}, {12.0f, 2.0f, 12.0f}));
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message and leaves the rest open.
    EXPECT_EQ(message(buried).rfind("NavMesh::Build: nothing walkable is left", 0), 0u) << message(buried);
}

}  // namespace
}  // namespace engine
