/*
 * Lets one worker at a time use a spot and keeps the others in a first-come queue.
 * StartMovementToPlace queues a visit and either starts it or sends the worker to the waiting
 * point. A visit ends through WorkEnded or through Cancel, which the worker's bag triggers, and
 * when the current one ends TryStartWork takes the next from the front.
 */
#include "battlefield/soldiers/places/WorkingPlace.h"

#include <algorithm>
#include <utility>

#include "battlefield/units/UnitController.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Units {

// One worker's request for this place, from its queueing until its work ends or is cancelled.
struct WorkingPlace::Visit {
    engine::Ref<UnitController> unit;
    // The worker's bag; emptying it cancels the visit, so it outlives every queued entry.
    engine::CompositeDisposable* bag = nullptr;
    // Set once by whichever ending comes first, so a later WorkEnded or Cancel for the same visit
    // does nothing.
    bool over = false;
};

void WorkingPlace::DescribeFields(engine::FieldTable<WorkingPlace>& table) {
    table.Field("WaitingPointDZ", &WorkingPlace::WaitingPointDZ);
}

WorkingPlace::WorkingPlace() = default;

WorkingPlace::~WorkingPlace() = default;

void WorkingPlace::StartMovementToPlace(UnitController& unitController,
                                        engine::CompositeDisposable& workingDisposible) {
    auto visit = std::make_shared<Visit>();
    visit->unit = engine::Ref<UnitController>(unitController);
    visit->bag = &workingDisposible;
    _workersInQueue.push_back(visit);
    const engine::Ref<WorkingPlace> self(this);
    // Weak, so the entry left in the bag does not keep a finished visit alive.
    const std::weak_ptr<Visit> cancelled = visit;
    workingDisposible.Add(engine::MakeDisposable([self, cancelled] {
        const std::shared_ptr<Visit> held = cancelled.lock();
        if (held && self) self->Cancel(held);
    }));
    // The bag may have been disposed already, which cancelled the visit at once.
    if (visit->over) return;
    if (!_currentWorker) {
        TryStartWork();
        return;
    }
    unitController.MoveToWorkPoint(WaitingPoint(), &workingDisposible);
}

void WorkingPlace::TryStartWork() {
    while (!_workersInQueue.empty()) {
        std::shared_ptr<Visit> visit = _workersInQueue.front();
        _workersInQueue.pop_front();
        UnitController* unit = visit->unit.Get();
        // A worker that is gone or dead never frees the place, so it is passed over.
        if (!unit || unit->IsDead()) {
            visit->over = true;
            continue;
        }
        // Set before Work, so that a callback raised inside that call already finds this visit as
        // the current one.
        _currentWorker = visit;
        const engine::Ref<WorkingPlace> self(this);
        const engine::Transform& spot = GetTransform();
        unit->Work(spot.Position(), spot.EulerAngles(), *visit->bag, WorkingTime, [self, visit] {
            if (self) self->WorkEnded(visit);
        });
        return;
    }
}

void WorkingPlace::WorkEnded(const std::shared_ptr<Visit>& visit) {
    if (visit->over) return;
    visit->over = true;
    // The place still counts as taken during this raise, so a listener that queues a worker again
    // puts it behind those already waiting.
    _onWorkerFree.Execute(visit->unit.Get());
    if (_currentWorker == visit) {
        _currentWorker = nullptr;
        TryStartWork();
    }
}

void WorkingPlace::Cancel(const std::shared_ptr<Visit>& visit) {
    if (visit->over) return;
    visit->over = true;
    const auto queued = std::find(_workersInQueue.begin(), _workersInQueue.end(), visit);
    if (queued != _workersInQueue.end()) {
        // A waiting visit leaves without touching the current worker.
        _workersInQueue.erase(queued);
        return;
    }
    if (_currentWorker == visit) {
        // Cleared first, because TryStartWork may find no one left to take the place.
        _currentWorker = nullptr;
        TryStartWork();
    }
}

// One worker busy and two waiting give 3.
int WorkingPlace::NumberOfWorkers() const {
    return static_cast<int>(_workersInQueue.size()) + (_currentWorker ? 1 : 0);
}

UnitController* WorkingPlace::CurrentWorker() const {
    return _currentWorker ? _currentWorker->unit.Get() : nullptr;
}

// Front of the queue first; an entry is null when its unit is gone.
std::deque<UnitController*> WorkingPlace::QueuedWorkers() const {
    std::deque<UnitController*> workers;
    for (const std::shared_ptr<Visit>& visit : _workersInQueue) workers.push_back(visit->unit.Get());
    return workers;
}

// Behind the spot along its facing: at (0, 0, 10) facing +Z with a distance of 2 it is (0, 0, 8).
// All waiting workers share this point.
engine::Vector3 WorkingPlace::WaitingPoint() const {
    const engine::Transform& spot = GetTransform();
    return spot.Position() - spot.Forward() * WaitingPointDZ;
}

}  // namespace Game::Scripts::Units
