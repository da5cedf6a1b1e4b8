#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vector3 localSize) {
    size = localSize;
    ShapeChanged();
}

}  // namespace engine
