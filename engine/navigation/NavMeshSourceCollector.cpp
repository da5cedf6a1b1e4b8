/*
 * Reduces colliders to the plain boxes a mesh is built from. Both functions walk every root's
 * hierarchy and read the same two flags; one gathers what counts right now, the other tells
 * whether a scene can matter to the mesh at all.
 */
#include "engine/navigation/NavMeshSourceCollector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

NavMeshSourceBox SourceBoxOf(const Collider& collider) {
    NavMeshSourceBox box;
    const ColliderShape shape = collider.WorldShape();
    if (const auto* boxShape = std::get_if<BoxShape>(&shape)) {
        const Pose pose = collider.WorldShapePose();
        box.center = pose.position;
        box.rotation = pose.rotation;
        box.size = boxShape->size;
    } else {
        // World bounds are already aligned to the world axes, so the rotation keeps its default. A
        // sphere of radius 1 becomes a box of 2 by 2 by 2.
        const Bounds bounds = collider.GetBounds();
        box.center = bounds.center;
        box.size = bounds.Size();
    }
    box.area = collider.NavigationArea();
    return box;
}

}  // namespace

NavMeshBuildInput CollectNavMeshSources(const std::vector<Scene*>& scenes) {
    NavMeshBuildInput input;
    for (const Scene* scene : scenes) {
        for (const GameObject* root : scene->Roots()) {
            for (const Collider* collider : root->GetComponentsInChildren<Collider>()) {
                if (!collider->IsActiveAndEnabled()) {
                    continue;
                }
                // The two flags are tested separately, so a collider carrying both lands in both
                // lists.
                if (collider->NavigationArea() != Collider::kNotWalkable) {
                    input.walkable.push_back(SourceBoxOf(*collider));
                }
                if (collider->IsNavigationObstacle()) {
                    input.obstacles.push_back(SourceBoxOf(*collider));
                }
            }
        }
    }
    return input;
}

bool HoldsNavMeshSources(const Scene& scene) {
    for (const GameObject* root : scene.Roots()) {
        // Passing true takes in inactive objects, whose colliders may have been part of the mesh
        // when it was built.
        for (const Collider* collider : root->GetComponentsInChildren<Collider>(true)) {
            if (collider->NavigationArea() != Collider::kNotWalkable || collider->IsNavigationObstacle()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine
