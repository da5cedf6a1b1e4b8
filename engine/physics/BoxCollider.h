#pragma once

// A box collider: edge lengths along the object's axes, scaled with it.

#include "engine/fields/FieldTableFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static void DescribeFields(FieldTable<BoxCollider>& table);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 localSize);

protected:
    ColliderShape ScaledShape(Vector3 scale) const override { return BoxShape{Vector3::Scale(size, scale)}; }

private:
    Vector3 size = Vector3::one;
};

}  // namespace engine
