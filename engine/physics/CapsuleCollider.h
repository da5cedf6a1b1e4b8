#pragma once

// A capsule collider along one of the object's axes (Y by default); the height scales with that axis,
// the radius with the larger of the other two.

#include "engine/fields/FieldTableFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static void DescribeFields(FieldTable<CapsuleCollider>& table);

    float Radius() const { return radius; }
    void SetRadius(float localRadius);
    // End to end, caps included.
    float Height() const { return height; }
    void SetHeight(float localHeight);
    ShapeAxis Direction() const { return direction; }
    void SetDirection(ShapeAxis axis);

protected:
    ColliderShape ScaledShape(Vector3 scale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    ShapeAxis direction = ShapeAxis::Y;
};

}  // namespace engine
