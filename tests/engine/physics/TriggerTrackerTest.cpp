/*
 * Feeds a tracker one physics step at a time and checks the enter and exit events it appends to
 * the test's own vector. Update takes the pairs overlapping in the step, then the pairs whose
 * overlap ended during it. What it reports also depends on the pairs remembered from earlier
 * calls, so the order of the calls matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/TriggerTracker.h"

namespace engine {
namespace {

// AB gets its ids in reverse. The first test expects it ahead of AC, which fits 1,2 sorting before
// 1,3; 2,1 would sort after it.
const ColliderPair kPairAB = ColliderPair::Of(ColliderId{2}, ColliderId{1});
const ColliderPair kPairAC = ColliderPair::Of(ColliderId{1}, ColliderId{3});

TEST(TriggerTracker, ReportsEachBegunAndEndedOverlapOnceInPairOrder) {
    TriggerTracker tracker;
    std::vector<TriggerEvent> events;
    tracker.Update({kPairAC, kPairAB, kPairAB}, {}, events);
    // AB ended but is also in the current list, so it counts as still inside and this step adds no
    // event.
    tracker.Update({kPairAC, kPairAB}, {kPairAB}, events);
    tracker.Update({kPairAB}, {}, events);
    EXPECT_THAT(events, ::testing::ElementsAre(
                            ::testing::Field(&TriggerEvent::pair, kPairAB),
                            ::testing::Field(&TriggerEvent::pair, kPairAC),
                            ::testing::AllOf(::testing::Field(&TriggerEvent::pair, kPairAC),
                                             ::testing::Field(&TriggerEvent::phase, TriggerPhase::Exit))));
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[1].phase, TriggerPhase::Enter);
}

TEST(TriggerTracker, AnOverlapInsideOneStepEntersThenExits) {
    TriggerTracker tracker;
    std::vector<TriggerEvent> events;
    tracker.Update({}, {kPairAB}, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[1].phase, TriggerPhase::Exit);
    EXPECT_FALSE(tracker.IsOverlapping(kPairAB));

    // Passed through again while already inside, it only leaves.
    events.clear();
    tracker.Update({kPairAB}, {}, events);
    tracker.Update({}, {kPairAB}, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[1].phase, TriggerPhase::Exit);
}

TEST(TriggerTracker, ForgottenCollidersLeaveWithoutExit) {
    TriggerTracker tracker;
    std::vector<TriggerEvent> events;
    tracker.Update({kPairAB, kPairAC}, {}, events);
    events.clear();
    // Forgetting collider 2 drops AB silently. AC has to stay tracked, or the next Update would
    // report it as a new Enter.
    tracker.Forget(ColliderId{2});
    tracker.Update({kPairAC}, {}, events);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tracker.IsOverlapping(kPairAB));
}

}  // namespace
}  // namespace engine
