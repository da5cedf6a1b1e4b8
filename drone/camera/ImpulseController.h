#pragma once

// The camera shakes of the run: one impulse source per kind of shake, indexed by ImpulseType.

#include <vector>

#include "drone/camera/DroneCameraTypes.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace Game::Scripts::Drone {

class ImpulseController final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<ImpulseController>& t);

    std::vector<engine::Ref<engine::ImpulseSource>> _sources;

    // The source of that kind shakes with force 1; a kind without a source is logged, not shaken.
    void InvokeShake(ImpulseType type);
};

}  // namespace Game::Scripts::Drone
