#pragma once

// A spot where a patroller pauses: it walks there, plays "Patrol" for 2 to 4 seconds, then reports.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Disposable.h"

namespace engine {
class Random;
}  // namespace engine

namespace Game::Scripts::Units {

class UnitController;

class PatrolPlace final : public engine::Component {
public:
    static constexpr float MinStaySeconds = 2.0f;
    static constexpr float MaxStaySeconds = 4.0f;

    void Construct(engine::Random& random);

    // The visit lives in `disposable`; emptying it cancels the visit.
    void StartMovementToPlace(UnitController& unitController, engine::CompositeDisposable& disposable,
                              std::function<void()> onPatrolEnd);

private:
    engine::Random* _random = nullptr;
};

}  // namespace Game::Scripts::Units
