#pragma once

// What lies under the centre of the view: whether an enemy is in focus (the view ray meets an object
// on the detector's layers), and the lock target, the enemy nearest to where the view ray meets
// anything else (the ground or a building), which need not be the object under the crosshair.

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/physics/PhysicsTypes.h"

namespace Game::Scripts::Units {
class IDamageble;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Drone {

class EnemyCameraDetector final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<EnemyCameraDetector>& t);

    EnemyCameraDetector() : Component(engine::Phase::Update) {}

    void Construct(Infrastructure::ILevelUnitsContainer& unitsContainer, engine::Camera& mainCamera);

    // The nearest live, active enemy to where the view ray meets an object off the detector's layers;
    // null when the ray meets nothing or no enemy is left.
    Units::IDamageble* GetTarget();
    // Recomputed every frame.
    bool IsTargetInFocus() const { return isTargetInFocus; }

    // Authored with the scene: the layers whose objects count as an enemy in focus, and the layers the
    // target ray passes through besides them (bullets, rockets, sensor triggers), since rays hit triggers.
    engine::LayerMask _mask;
    engine::LayerMask _targetRayIgnores;
    bool isTargetInFocus = false;

protected:
    void Update() override;

private:
    // The view ray against `mask`; the hit is only good for this call (its collider may go).
    bool CastViewRay(engine::LayerMask mask, engine::ColliderHit& hit) const;

    Infrastructure::ILevelUnitsContainer* _unitsContainer = nullptr;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace Game::Scripts::Drone
