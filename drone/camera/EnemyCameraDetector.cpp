/*
 * Casts a ray from the main camera along its forward axis, for two separate questions. Update asks
 * each frame whether the ray meets the `_mask` layers and keeps only the yes or no. GetTarget
 * casts anew when called, against other layers, and passes the hit point to the units container to
 * pick the enemy.
 */
#include "drone/camera/EnemyCameraDetector.h"

#include <limits>

#include "battlefield/units/IDamageble.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"

namespace Game::Scripts::Drone {

void EnemyCameraDetector::DescribeFields(engine::FieldTable<EnemyCameraDetector>& t) {
    t.Field("_mask", &EnemyCameraDetector::_mask)
        .Field("_targetRayIgnores", &EnemyCameraDetector::_targetRayIgnores);
}

void EnemyCameraDetector::Construct(Infrastructure::ILevelUnitsContainer& unitsContainer,
                                    engine::Camera& mainCamera) {
    _unitsContainer = &unitsContainer;
    _camera = mainCamera;
}

// Without a camera this reports no hit, so focus turns false and GetTarget returns null. The ray
// has no length limit.
bool EnemyCameraDetector::CastViewRay(engine::LayerMask mask, engine::ColliderHit& hit) const {
    const engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return false;
    const engine::Transform& eye = camera->GetTransform();
    return engine::Physics::Raycast(*this, engine::Ray(eye.Position(), eye.Forward()), hit,
                                    std::numeric_limits<float>::infinity(), mask);
}

void EnemyCameraDetector::Update() {
    engine::ColliderHit hit;
    isTargetInFocus = CastViewRay(_mask, hit);
}

Units::IDamageble* EnemyCameraDetector::GetTarget() {
    engine::ColliderHit hit;
    // Every layer but the enemies' own and those said, and never the layer rays ignore.
    const engine::LayerMask layers = ~(_mask | _targetRayIgnores) & engine::LayerMask::DefaultRaycastLayers();
    // The container is checked first, so a call before Construct returns null without casting.
    if (_unitsContainer == nullptr || !CastViewRay(layers, hit)) {
        return nullptr;
    }
    // Distance counts from the point hit, not from the camera.
    return _unitsContainer->NearestTarget(Units::Team::Enemies, hit.point);
}

}  // namespace Game::Scripts::Drone
