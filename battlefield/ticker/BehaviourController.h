#pragma once

// The application-wide behaviour ticker: ten buckets of actions and one cursor that both registration
// and ticking move, so the units' state machines are spread over ten frames.

#include <array>
#include <functional>
#include <memory>

#include "battlefield/ticker/IBehaviourController.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/reactive/ReactiveCommand.h"

namespace Game::Scripts::Infrastructure {

class BehaviourController final : public IBehaviourController,
                                  public engine::di::IInitializable,
                                  public engine::di::ITickable,
                                  public engine::di::IDisposableService {
public:
    static constexpr int NumberOfBuckets = 10;

    // Raises the bucket at the cursor, then steps the cursor.
    void Tick() override;
    // Ends every registration, bucket by bucket.
    void Dispose() override;
    // Steps the cursor, then subscribes `action` to the bucket there; the registration ends when the
    // object of `disposeUnit` (or the component itself) is destroyed.
    void AddToOrder(std::function<void()> action, engine::Component& disposeUnit) override;
    // Makes the ten buckets.
    void Initialize() override;

    // The bucket the next Tick runs.
    int OrderFrame() const { return _orderFrame; }

private:
    void CalculateOrderFrame();
    engine::ReactiveCommand<>& Bucket(int index);

    int _orderFrame = 0;
    std::array<std::unique_ptr<engine::ReactiveCommand<>>, NumberOfBuckets> _order;
};

}  // namespace Game::Scripts::Infrastructure
