#pragma once

// A troop carrier's behaviour as a bare marker, for tests that need only its presence: added to the
// object unstarted and disabled, since running it needs the carrier's scope.

#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "engine/core/GameObject.h"

namespace Game::Scripts::Units::Testing {

inline EnemySpawnerCarController& AddCarrierMarker(engine::GameObject& object) {
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    auto& marker = object.AddComponent<EnemySpawnerCarController>();
    marker.MarkInjected();
    marker.SetEnabled(false);
    object.SetActive(wasActive);
    return marker;
}

}  // namespace Game::Scripts::Units::Testing
