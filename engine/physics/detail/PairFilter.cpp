/*
 * Decides which colliders Bullet pairs and which pairs get contacts. ShouldPair admits trigger
 * pairs, so they stay in the broad phase's cache, and the near callback then skips contact
 * generation for them.
 */
#include "engine/physics/detail/PairFilter.h"

namespace engine::physics_detail {

bool ShouldPair(const ColliderRecord& a, const ColliderRecord& b, const LayerCollisionMatrix& matrix) {
    if (a.id == b.id || !matrix.Collides(a.layer, b.layer)) {
        return false;
    }
    // Comes before the trigger test, so a static trigger never pairs with a static collider.
    if (a.motion == MotionType::Static && b.motion == MotionType::Static) {
        return false;
    }
    // Two solid kinematic bodies fail here, as neither can be pushed.
    return a.isTrigger || b.isTrigger || a.motion == MotionType::Dynamic || b.motion == MotionType::Dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return ShouldPair(RecordOf(*proxy0), RecordOf(*proxy1), matrix);
}

void SolidContactsNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) {
        return;
    }
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine::physics_detail
