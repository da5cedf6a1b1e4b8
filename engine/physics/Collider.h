#pragma once

// The base of the collider components: a primitive shape on its object, sized in the object's local
// units (its scale applies), simulated and queried by the world's PhysicsSystem while active and
// enabled. It also carries the flags the navigation builder reads.

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    // The fields every collider is authored with; a shape's table starts with them.
    static void DescribeFields(FieldTable<Collider>& table);

    static constexpr int kNotWalkable = -1;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 localCenter);

    // The navigation area (0..31) its top gives the mesh, or kNotWalkable.
    int NavigationArea() const { return navigationArea; }
    // Throws std::out_of_range outside kNotWalkable and 0..31.
    void SetNavigationArea(int area);
    // Its volume is carved out of the walkable ground.
    bool IsNavigationObstacle() const { return navigationObstacle; }
    void SetNavigationObstacle(bool obstacle) { navigationObstacle = obstacle; }

    // Exact, from the current transform: the point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    Bounds GetBounds() const;
    // The shape in world units and where its centre is, for the current transform.
    ColliderShape WorldShape() const;
    Pose WorldShapePose() const;

    // The body this collider carries: the Rigidbody on its object when this is the object's first
    // collider. Other colliders are static, placed from their transforms each step.
    Rigidbody* AttachedRigidbody() const;
    // Valid while the collider is in the physics world (active and enabled).
    ColliderId Id() const { return id; }

protected:
    Collider() : Component(Phase::None) {}

    // The shape for a world scale (absolute values).
    virtual ColliderShape ScaledShape(Vector3 scale) const = 0;
    // Subclasses call this after changing a dimension.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    PhysicsSystem* system = nullptr;
    ColliderId id;
    bool isTrigger = false;
    Vector3 center;
    int navigationArea = kNotWalkable;
    bool navigationObstacle = false;
};

}  // namespace engine
