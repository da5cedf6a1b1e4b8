/*
 * Turns a screen point into a hit on a physics collider. The main camera, looked up afresh on each
 * call, gives the layer mask, the ray and the reach of the cast.
 */
#include "app/src/PhysicsPointerRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"

namespace dronegame {

std::optional<engine::PointerHit> PhysicsPointerRaycaster::Raycast(engine::Vector2 screenPoint) const {
    const engine::Camera* camera = engine::Camera::Main(services);
    if (camera == nullptr) return std::nullopt;
    // What the camera does not draw cannot be pointed at; ignore-raycast colliders never take the pointer.
    const engine::LayerMask mask =
        engine::LayerMask{camera->CullingMask()} & engine::LayerMask::DefaultRaycastLayers();
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    engine::ColliderHit hit;
    // The reach is the depth between the clip planes: with planes at 0.5 and 100 the cast covers
    // 99.5 units.
    if (!physics.Raycast(ray, hit, camera->FarClipPlane() - camera->NearClipPlane(), mask) ||
        hit.collider == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 eye = camera->GetTransform().Position();
    // The distance runs from the camera's position to the hit point, whatever the ray's own
    // origin.
    return engine::PointerHit{&hit.collider->GetGameObject(), false, hit.point,
                              engine::Vector3::Distance(eye, hit.point)};
}

}  // namespace dronegame
