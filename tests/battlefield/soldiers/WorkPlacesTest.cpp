/*
 * Checks how workers share a working place and how patrollers build their loop. A place has one
 * current worker and a queue, and it announces each worker it frees. The tests queue three
 * workers, then let them finish, frighten them or kill them, and compare the place's queue with
 * the expected order. The rest covers a field without places and the length of a patrol loop.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "battlefield/soldiers/states/PatrolState.h"
#include "battlefield/soldiers/states/WorkerState.h"
#include "engine/animation/Animator.h"
#include "tests/battlefield/soldiers/SoldierFixture.h"

namespace Game::Scripts::Units::Testing {
namespace {

// Keeps the place, the workers in spawn order and the order in which they were freed, so the tests
// can speak of workers by index.
class WorkPlaces : public SoldierFixture {
protected:
    // Three workers queued at one place in spawn order, each after the previous one's first step: the
    // first works, the others wait.
    void QueueThree(float waitingDistance) {
        place = &AddWorkingPlace("Place", {0.0f, 0.0f, 6.0f});
        // Set before any worker is spawned, so that none is sent to a waiting point at the default
        // distance.
        place->WaitingPointDZ = waitingDistance;
        // Subscribed before the first worker arrives, so no release is missed.
        place->OnWorkerFree().Subscribe(*place, [this](UnitController* worker) { freed.push_back(worker); });
        for (int i = 0; i < 3; ++i) {
            // The workers start at x = -4, 0 and 4, far enough apart not to overlap.
            workers.push_back(Spawn(Side::Ally, {-4.0f + 4.0f * static_cast<float>(i), 0.0f, 0.0f},
                                    SeedFor(IdleTypes::Worker)));
            StepTicks(1);
        }
    }
    UnitController* Body(int i) { return &workers[static_cast<std::size_t>(i)].Body(); }
    // Being the current worker is not enough, since that already holds on the way there. The agent
    // is switched off only once the worker stands at its spot and works.
    bool Working(int i) { return place->CurrentWorker() == Body(i) && !workers[i].soldier.agent->Enabled(); }
    bool Waiting(int i) {
        // Both queued workers are sent to the same point and cannot both stand exactly on it,
        // hence the 2 m of tolerance.
        return engine::Vector3::Distance(Body(i)->GetTransform().Position(), place->WaitingPoint()) < 2.0f;
    }
    void HitAt(engine::Vector3 point) {
        Drone::HitData hit;
        hit.point = point;
        events.OnPlayerHit().Execute(hit);
    }

    WorkingPlace* place = nullptr;
    std::vector<SoldierParts> workers;
    std::vector<UnitController*> freed;
};

TEST_F(WorkPlaces, three_workers_are_served_in_arrival_order) {
    QueueThree(1.5f);
    EXPECT_EQ(place->CurrentWorker(), Body(0));
    EXPECT_EQ(place->QueuedWorkers(), (std::deque<UnitController*>{Body(1), Body(2)}));
    EXPECT_EQ(place->NumberOfWorkers(), 3);

    ASSERT_TRUE(StepUntil([&] { return Working(0); }, 600));
    const double started = Now();
    for (int i : {1, 2}) {
        EXPECT_LT(engine::Vector3::Distance(Body(i)->GetTransform().Position(), place->WaitingPoint()), 2.0f);
    }
    ASSERT_TRUE(StepUntil([&] { return freed.size() == 1; }, 600));
    // The clock was started when the work was first seen, and the release must not come before the
    // full working time.
    EXPECT_GE(Now() - started, WorkingPlace::WorkingTime);
    // The first moves on (the only place, so to the back of its queue); the second is sent to work.
    EXPECT_EQ(place->CurrentWorker(), Body(1));
    // Body(1) has moved up from the front of the queue, so Body(2) is now first and the returning
    // Body(0) stands behind it.
    EXPECT_EQ(place->QueuedWorkers(), (std::deque<UnitController*>{Body(2), Body(0)}));
    EXPECT_TRUE(workers[0].soldier.agent->Enabled());

    // Two more turns of work, with the walks to the spot, have to fit into these 20 s.
    ASSERT_TRUE(StepUntil([&] { return freed.size() == 3; }, 1200));
    EXPECT_EQ(freed, (std::vector<UnitController*>{Body(0), Body(1), Body(2)}));
    // After one full round the first worker is served again, which shows that the returning
    // workers keep the arrival order too.
    EXPECT_EQ(place->CurrentWorker(), Body(0));
}

// Queued workers that leave their loop (frightened) leave the queue; the worker keeps its place.
TEST_F(WorkPlaces, a_worker_that_leaves_its_loop_leaves_the_queue) {
    // With the waiting point 12 m from the place, an impact there stays beyond the 10 m fear
    // radius of the worker at the spot. At 1.5 m it would frighten all three.
    QueueThree(12.0f);
    ASSERT_TRUE(StepUntil([&] { return Working(0); }, 600));
    HitAt(place->WaitingPoint());
    StepTicks(1);
    EXPECT_EQ(workers[1].State(), "RunningFromDangerState");
    EXPECT_EQ(workers[2].State(), "RunningFromDangerState");
    EXPECT_TRUE(place->QueuedWorkers().empty());
    EXPECT_EQ(place->CurrentWorker(), Body(0));
    EXPECT_EQ(workers[0].State(), "WorkerState");
}

// A working worker that leaves its loop is undone (agent on, "Movement", off the spot) and the place
// starts the next one at once.
TEST_F(WorkPlaces, a_worker_frightened_while_working_frees_the_place) {
    QueueThree(12.0f);
    // Waits for the queued two as well: within 2 m of a point 12 m away they are more than 10 m
    // from the place, so the impact there reaches the worker alone.
    ASSERT_TRUE(StepUntil([&] { return Working(0) && Waiting(1) && Waiting(2); }, 600));
    HitAt(place->GetTransform().Position());
    StepTicks(1);
    EXPECT_EQ(workers[0].State(), "RunningFromDangerState");
    EXPECT_EQ(place->CurrentWorker(), Body(1));
    // The frightened worker does not go to the back of the queue, unlike one that has finished its
    // work.
    EXPECT_EQ(place->QueuedWorkers(), (std::deque<UnitController*>{Body(2)}));
    EXPECT_TRUE(workers[0].soldier.agent->Enabled());
    EXPECT_NE(workers[0].soldier.animator->CurrentStateName(), "Work");
}

TEST_F(WorkPlaces, a_worker_that_dies_leaves_the_queue_or_frees_the_place) {
    QueueThree(1.5f);
    // Five points of damage exceed the single hit point. The queue is read without a step, so the
    // place must react to the death within the call itself.
    Body(2)->GetDamage({}, 5.0f, false);
    EXPECT_EQ(place->QueuedWorkers(), (std::deque<UnitController*>{Body(1)}));
    // Waits for real work, so the next death tests a place in use and not a worker still on its
    // way.
    ASSERT_TRUE(StepUntil([&] { return Working(0); }, 600));
    Body(0)->GetDamage({}, 5.0f, false);
    EXPECT_EQ(place->CurrentWorker(), Body(1));
    EXPECT_TRUE(place->QueuedWorkers().empty());
    ASSERT_TRUE(StepUntil([&] { return freed.size() == 1; }, 900));
    EXPECT_EQ(freed.front(), Body(1));
    // With the other two dead, the survivor is alone in the queue and is chosen again as soon as
    // it is freed.
    EXPECT_EQ(place->CurrentWorker(), Body(1));
}

// A worker and a patroller still enter their states when there is nowhere to go, and after a
// second they must stand where they were spawned.
TEST_F(WorkPlaces, no_place_gives_an_empty_loop_and_no_move) {
    const SoldierParts worker = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Worker));
    const SoldierParts patroller = Spawn(Side::Ally, {5.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Patrol));
    StepTicks(1);
    EXPECT_EQ(worker.State(), "WorkerState");
    EXPECT_EQ(patroller.State(), "PatrolState");
    StepSeconds(1.0f);
    EXPECT_LT(engine::Vector3::Distance(worker.Body().GetTransform().Position(), {0.0f, 0.0f, 0.0f}), 0.1f);
    EXPECT_LT(engine::Vector3::Distance(patroller.Body().GetTransform().Position(), {5.0f, 0.0f, 0.0f}),
              0.1f);
}

TEST_F(WorkPlaces, a_patrol_loop_holds_two_to_count_minus_one_places) {
    engine::Random rng(7);
    // The length is random, so fifty draws from a fixed seed test its range; for five places it
    // runs from 2 to 4.
    for (int i = 0; i < 50; ++i) {
        const int five = States::PatrolState::LoopLength(5, rng);
        EXPECT_GE(five, 2);
        EXPECT_LE(five, 4);
    }
    // For three places, both bounds are 2. For two, the minimum of 2 wins over count minus one.
    // For one or none, the loop cannot exceed the places there are.
    EXPECT_EQ(States::PatrolState::LoopLength(3, rng), 2);
    EXPECT_EQ(States::PatrolState::LoopLength(2, rng), 2);
    EXPECT_EQ(States::PatrolState::LoopLength(1, rng), 1);
    EXPECT_EQ(States::PatrolState::LoopLength(0, rng), 0);

    // The places must exist before the patroller starts, because it picks its loop from them then.
    // With three places the loop length is certain to be 2.
    for (int i = 0; i < 3; ++i) {
        AddPatrolPlace("Patrol " + std::to_string(i), {-10.0f + 10.0f * static_cast<float>(i), 0.0f, 10.0f});
    }
    const SoldierParts patroller = Spawn(Side::Ally, {0.0f, 0.0f, 0.0f}, SeedFor(IdleTypes::Patrol));
    StepTicks(1);
    // The cast gives null if the soldier is in another state, and the assertion stops the test
    // before the pointer is used.
    auto* state = dynamic_cast<States::PatrolState*>(patroller.behaviour->Fsm()->StateCurrent());
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->CurrentWorkingPlace(), nullptr);
    // The current place is kept apart from the remaining points, so the loop is the two together.
    // The set drops duplicates, so a size of 2 also proves that the places differ.
    std::set<PatrolPlace*> loop{state->CurrentWorkingPlace()};
    for (const auto& place : state->Points()) loop.insert(place.Get());
    EXPECT_EQ(loop.size(), 2u);
    EXPECT_EQ(state->Points().size(), 1u);
    // It walks to the first place and pauses there before the next.
    ASSERT_TRUE(StepUntil([&] { return patroller.soldier.animator->CurrentStateName() == "Patrol"; }, 900));
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
