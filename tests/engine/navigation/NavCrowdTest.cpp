/*
 * Drives a crowd of agents over a small walled level, one fixed frame at a time, and checks where
 * they end up. Requests such as a destination only mark work to do; the path is found and the
 * agent moved in the frame updates that follow. The tests therefore set up an agent, run frames
 * and then read its state back through its id. Walking, pushing apart, warping, disabling, speed
 * and area limits are covered, along with the error for an id that has been removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/navigation/NavCrowd.h"
#include "tests/engine/navigation/NavTestLevel.h"

namespace engine {
namespace {

using navigation_test::InsideWall;
using navigation_test::kFrame;

// Gives each test a fresh mesh and crowd, with one point on either side of the wall, so walking
// between them forces a detour.
class CrowdOnWalledLevel : public ::testing::Test {
protected:
    // Runs frames until the agent stops needing them or the time runs out; fails if it enters the wall.
    void WalkUntilArrived(NavAgentId agent, float seconds) {
        for (float time = 0.0f; time < seconds; time += kFrame) {
            crowd.Update(kFrame);
            // A fatal check here leaves only this helper, and running out of time raises no
            // failure, so callers must check the final position themselves.
            ASSERT_FALSE(InsideWall(crowd.Position(agent))) << crowd.Position(agent);
            // Pending is ruled out first because the remaining distance is then only a
            // straight-line estimate. Zero velocity is needed too, as an agent can be within range
            // while still slowing down.
            if (!crowd.PathPending(agent) &&
                crowd.RemainingDistance(agent) <= crowd.StoppingDistance(agent) &&
                crowd.Velocity(agent).SqrMagnitude() == 0.0f) {
                return;
            }
        }
    }

    // Must be declared before the crowd, which is built from it: members are initialised in
    // declaration order and destroyed in reverse.
    const NavMesh mesh = NavMesh::Build(navigation_test::WalledGround());
    NavCrowd crowd{mesh};
    const Vector3 westOfWall{-8.0f, 0.0f, 0.0f};
    const Vector3 eastOfWall{8.0f, 0.0f, 0.0f};
};

TEST_F(CrowdOnWalledLevel, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
    NavAgentParams params;
    params.stoppingDistance = 1.0f;
    const NavAgentId agent = crowd.AddAgent(westOfWall, params);
    ASSERT_TRUE(crowd.IsOnNavMesh(agent));
    ASSERT_TRUE(crowd.SetDestination(agent, eastOfWall));

    WalkUntilArrived(agent, 20.0f);

    const float distance = Vector3::Distance(crowd.Position(agent), eastOfWall);
    // The two bounds together show that the agent stopped about 1 unit short, neither too early
    // nor by running on to the point itself.
    EXPECT_LE(distance, 1.0f + 0.05f);
    EXPECT_GT(distance, 0.8f);
    EXPECT_EQ(crowd.Velocity(agent), Vector3::zero);
    EXPECT_TRUE(crowd.HasPath(agent));
    // It stays stopped.
    const Vector3 stopped = crowd.Position(agent);
    for (int i = 0; i < 30; ++i) {
        crowd.Update(kFrame);
    }
    EXPECT_LT(Vector3::Distance(crowd.Position(agent), stopped), 0.01f);
}

// Agents with nothing to walk to are cheap for the crowd, but still keep out of each other's way.
TEST_F(CrowdOnWalledLevel, StandingAgentsArePushedApartAndAWalkerNeverWalksThroughOne) {
    // Two standing agents placed almost on top of each other separate; one further off stays put.
    const NavAgentId first = crowd.AddAgent({-8.0f, 0.0f, 0.0f});
    // Starts 0.2 from the first agent, far closer than the 0.9 they must have between them after
    // 60 frames.
    const NavAgentId second = crowd.AddAgent({-8.0f, 0.0f, 0.2f});
    const NavAgentId bystander = crowd.AddAgent({-14.0f, 0.0f, 0.0f});
    const Vector3 bystanderPlace = crowd.Position(bystander);
    for (int i = 0; i < 60; ++i) crowd.Update(kFrame);
    EXPECT_GT(Vector3::Distance(crowd.Position(first), crowd.Position(second)), 0.9f);
    EXPECT_EQ(crowd.Position(bystander), bystanderPlace);

    // A walker sent straight through a standing agent goes by without overlapping it and arrives.
    const NavAgentId walker = crowd.AddAgent({-14.0f, 0.0f, -6.0f});
    // The straight line from z = -6 to z = 6 runs right through the bystander at z = 0, so the
    // walker has to steer around it.
    ASSERT_TRUE(crowd.SetDestination(walker, {-14.0f, 0.0f, 6.0f}));
    float closest = 100.0f;
    for (float time = 0.0f; time < 10.0f; time += kFrame) {
        crowd.Update(kFrame);
        // The smallest gap is tracked each frame, since the final positions would not show an
        // overlap halfway along.
        closest = std::min(closest, Vector3::Distance(crowd.Position(walker), crowd.Position(bystander)));
    }
    EXPECT_GT(closest, 0.9f);
    EXPECT_LT(Vector3::Distance(crowd.Position(walker), {-14.0f, 0.0f, 6.0f}), 0.2f);
    EXPECT_EQ(crowd.Velocity(bystander), Vector3::zero);
}

TEST_F(CrowdOnWalledLevel, RemainingDistanceIsStraightWhilePendingThenAlongThePathThenNearZero) {
    const NavAgentId agent = crowd.AddAgent(westOfWall);
    EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);
    EXPECT_FALSE(crowd.HasPath(agent));

    ASSERT_TRUE(crowd.SetDestination(agent, eastOfWall));
    EXPECT_TRUE(crowd.PathPending(agent));
    // From x = -8 to x = 8 is 16 in a straight line through the wall, because no path has been
    // found yet.
    EXPECT_NEAR(crowd.RemainingDistance(agent), 16.0f, 0.3f);

    crowd.Update(kFrame);
    EXPECT_FALSE(crowd.PathPending(agent));
    EXPECT_TRUE(crowd.HasPath(agent));
    const float alongPath = crowd.RemainingDistance(agent);
    // One update resolves the path, and the distance jumps from 16 to about 27.7 as it now follows
    // the detour around the wall.
    EXPECT_NEAR(alongPath, 27.7f, 1.5f);

    for (int i = 0; i < 60; ++i) {
        crowd.Update(kFrame);
    }
    EXPECT_LT(crowd.RemainingDistance(agent), alongPath - 2.0f);

    WalkUntilArrived(agent, 20.0f);
    EXPECT_LE(crowd.RemainingDistance(agent), 0.05f);
    EXPECT_LT(Vector3::Distance(crowd.Position(agent), eastOfWall), 0.1f);
}

TEST_F(CrowdOnWalledLevel, WarpMovesOntoTheMeshAndClearsThePath) {
    const NavAgentId agent = crowd.AddAgent(westOfWall);
    ASSERT_TRUE(crowd.SetDestination(agent, eastOfWall));

    // The requested point floats 0.3 above the ground and is pulled down onto the mesh.
    EXPECT_TRUE(crowd.Warp(agent, {5.0f, 0.3f, 12.0f}));
    EXPECT_LT(Vector3::Distance(crowd.Position(agent), {5.0f, 0.0f, 12.0f}), 0.3f);
    EXPECT_FALSE(crowd.HasPath(agent));
    EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);

    // With no mesh near the target the warp fails and also takes the agent off the mesh. It then
    // refuses destinations until a later warp puts it back.
    EXPECT_FALSE(crowd.Warp(agent, {100.0f, 0.0f, 100.0f}));
    EXPECT_FALSE(crowd.IsOnNavMesh(agent));
    EXPECT_FALSE(crowd.SetDestination(agent, eastOfWall));
    EXPECT_TRUE(crowd.Warp(agent, westOfWall));
    EXPECT_TRUE(crowd.IsOnNavMesh(agent));
}

TEST_F(CrowdOnWalledLevel, DisabledAgentIgnoresEveryMove) {
    const NavAgentId agent = crowd.AddAgent(westOfWall);
    const Vector3 start = crowd.Position(agent);
    crowd.SetEnabled(agent, false);

    EXPECT_FALSE(crowd.SetDestination(agent, eastOfWall));
    EXPECT_FALSE(crowd.Warp(agent, eastOfWall));
    for (int i = 0; i < 60; ++i) {
        crowd.Update(kFrame);
    }
    EXPECT_EQ(crowd.Position(agent), start);
    EXPECT_FALSE(crowd.PathPending(agent));
    EXPECT_FALSE(crowd.IsOnNavMesh(agent));

    crowd.SetEnabled(agent, true);
    EXPECT_TRUE(crowd.IsOnNavMesh(agent));
    // Enabling puts the agent back on the mesh but with no path, so a destination has to be set
    // again.
    EXPECT_FALSE(crowd.HasPath(agent));
    EXPECT_TRUE(crowd.SetDestination(agent, eastOfWall));
}

TEST_F(CrowdOnWalledLevel, ZeroSpeedHoldsAnAgentUntilItsSpeedReturns) {
    const NavAgentId agent = crowd.AddAgent(westOfWall);
    ASSERT_TRUE(crowd.SetDestination(agent, {-8.0f, 0.0f, 15.0f}));
    crowd.SetSpeed(agent, 0.0f);
    for (int i = 0; i < 60; ++i) {
        crowd.Update(kFrame);
    }
    EXPECT_LT(Vector3::Distance(crowd.Position(agent), westOfWall), 0.02f);
    // No new destination is given: the one set before the speed dropped to 0 must still be in
    // force.
    crowd.SetSpeed(agent, 3.5f);
    for (int i = 0; i < 60; ++i) {
        crowd.Update(kFrame);
    }
    EXPECT_GT(crowd.Position(agent).z, 2.0f);
}

TEST_F(CrowdOnWalledLevel, AreaMaskDecidesWhereAnAgentMayGo) {
    NavAgentParams params;
    // The agent may use area 3 only, so the destination is refused. Switching the mask to area 0
    // makes the same request succeed.
    params.areaMask = NavAreaMask::FromArea(3);
    const NavAgentId agent = crowd.AddAgent(westOfWall, params);
    EXPECT_FALSE(crowd.SetDestination(agent, eastOfWall));
    crowd.SetAreaMask(agent, NavAreaMask::FromArea(0));
    EXPECT_EQ(crowd.AreaMask(agent), NavAreaMask::FromArea(0));
    EXPECT_TRUE(crowd.SetDestination(agent, eastOfWall));
}

TEST_F(CrowdOnWalledLevel, UnknownIdsAreReported) {
    const NavAgentId agent = crowd.AddAgent(westOfWall);
    crowd.RemoveAgent(agent);
    EXPECT_FALSE(crowd.Contains(agent));
    // Caught by hand rather than with a throw macro so that the message can be compared; it must
    // name the method called and the id, which is 1 for the first agent added.
    try {
        crowd.Position(agent);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "NavCrowd::Position: unknown agent id 1");
    }
}

}  // namespace
}  // namespace engine
