#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float localRadius) {
    radius = localRadius;
    ShapeChanged();
}

}  // namespace engine
