#pragma once

// A work spot shared by the scene's workers: one works at a time, the others wait at the waiting spot
// behind it and are served in arrival order. A visit ends with its work, or when the worker's bag is
// emptied (its loop left or its death): then it leaves the queue, or frees the place for the next one.

#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"

namespace Game::Scripts::Units {

class UnitController;

class WorkingPlace final : public engine::Component {
public:
    static constexpr float WorkingTime = 3.0f;

    static void DescribeFields(engine::FieldTable<WorkingPlace>& table);

    WorkingPlace();
    ~WorkingPlace() override;

    // Queues the worker; the visit's steps and its cancellation live in `workingDisposible`.
    void StartMovementToPlace(UnitController& unitController, engine::CompositeDisposable& workingDisposible);
    // Sends the first queued worker to work; nothing while the queue is empty.
    void TryStartWork();
    int NumberOfWorkers() const;
    // Executed with the worker whose work just ended, before the next one starts.
    engine::ReactiveCommand<UnitController*>& OnWorkerFree() { return _onWorkerFree; }

    UnitController* CurrentWorker() const;
    // The queued workers, first to be served first.
    std::deque<UnitController*> QueuedWorkers() const;
    engine::Vector3 WaitingPoint() const;

    float WaitingPointDZ = 1.5f;

private:
    struct Visit;

    void WorkEnded(const std::shared_ptr<Visit>& visit);
    void Cancel(const std::shared_ptr<Visit>& visit);

    engine::ReactiveCommand<UnitController*> _onWorkerFree;
    std::deque<std::shared_ptr<Visit>> _workersInQueue;
    std::shared_ptr<Visit> _currentWorker;
};

}  // namespace Game::Scripts::Units
