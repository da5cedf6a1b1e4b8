/*
 * Plays a camera shake by using the shake type's number as an index into the scene's list of
 * impulse sources.
 */
#include "drone/camera/ImpulseController.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"

namespace Game::Scripts::Drone {

void ImpulseController::DescribeFields(engine::FieldTable<ImpulseController>& t) {
    t.Field("_sources", &ImpulseController::_sources);
}

void ImpulseController::InvokeShake(ImpulseType type) {
    // A negative value turns into a huge unsigned index, so the single range check below refuses
    // it too. An empty slot ends in the same logged error.
    const auto index = static_cast<std::size_t>(type);
    engine::ImpulseSource* source = index < _sources.size() ? _sources[index].Get() : nullptr;
    if (source == nullptr) {
        engine::Log::Error("ImpulseController on '" + GetGameObject().Path() + "' has no impulse source " +
                           std::to_string(index) + " for the shake asked for");
        return;
    }
    source->GenerateImpulse(1.0f);
}

}  // namespace Game::Scripts::Drone
