#pragma once

// Decides which collider pairs Bullet tracks: layers that interact, never two static colliders, and
// only pairs that need a contact (a dynamic body) or a trigger test.

#include <btBulletDynamicsCommon.h>

#include "engine/core/LayerCollisionMatrix.h"
#include "engine/physics/detail/ColliderRecord.h"

namespace engine::physics_detail {

bool ShouldPair(const ColliderRecord& a, const ColliderRecord& b, const LayerCollisionMatrix& matrix);

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& matrix) : matrix(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const LayerCollisionMatrix& matrix;
};

// Narrow phase of the simulation: solid pairs with a dynamic body only. Trigger pairs are tested
// after the step on the final poses instead, so they never produce contacts.
void SolidContactsNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info);

}  // namespace engine::physics_detail
