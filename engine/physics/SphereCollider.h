#pragma once

// A sphere collider; its radius scales with the object's largest scale axis, so it stays a sphere.

#include <algorithm>

#include "engine/fields/FieldTableFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static void DescribeFields(FieldTable<SphereCollider>& table);

    float Radius() const { return radius; }
    void SetRadius(float localRadius);

protected:
    ColliderShape ScaledShape(Vector3 scale) const override {
        return SphereShape{radius * std::max({scale.x, scale.y, scale.z})};
    }

private:
    float radius = 0.5f;
};

}  // namespace engine
