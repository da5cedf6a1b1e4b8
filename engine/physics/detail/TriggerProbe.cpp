#include "engine/physics/detail/TriggerProbe.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransformUtil.h>

namespace engine::physics_detail {
namespace {

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    bool overlapping = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Points just outside the contact margin are reported too; only touching counts.
        if (point.getDistance() <= 0.0f) {
            overlapping = true;
        }
        return 0.0f;
    }
};

// Whether a single cast touched its target at all.
struct TouchCallback : btCollisionWorld::ConvexResultCallback {
    bool touched = false;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        touched = true;
        return 1.0f;
    }
};

bool Contains(const btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max) {
    return proxy.m_aabbMin.x() <= min.x() && proxy.m_aabbMin.y() <= min.y() &&
           proxy.m_aabbMin.z() <= min.z() && max.x() <= proxy.m_aabbMax.x() &&
           max.y() <= proxy.m_aabbMax.y() && max.z() <= proxy.m_aabbMax.z();
}

bool SweptThrough(const btCollisionWorld& world, const ColliderRecord& mover, const ColliderRecord& other) {
    TouchCallback callback;
    btCollisionWorld::objectQuerySingle(mover.bulletShape.get(), mover.stepStart,
                                        mover.body->getWorldTransform(), other.body.get(),
                                        other.body->getCollisionShape(), other.body->getWorldTransform(),
                                        callback, world.getDispatchInfo().m_allowedCcdPenetration);
    return callback.touched;
}

}  // namespace

void CoverStepInBroadphase(btCollisionWorld& world, const ColliderRecord& mover) {
    const btConvexShape& shape = *mover.bulletShape;
    const btTransform& to = mover.body->getWorldTransform();
    btVector3 min;
    btVector3 max;
    shape.getAabb(to, min, max);
    if (mover.sweepsThisStep) {
        const btTransform& from = mover.stepStart;
        btVector3 startMin;
        btVector3 startMax;
        shape.getAabb(from, startMin, startMax);
        min.setMin(startMin);
        max.setMax(startMax);
        if (mover.isTrigger) {
            // A trigger's sweep is Bullet's convex cast, whose shape turns along the way: its bounds grow
            // by the turn as Bullet's own sweep grows them.
            btVector3 linear;
            btVector3 angular(0.0f, 0.0f, 0.0f);
            if (!(from.getBasis() == to.getBasis())) {
                btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
            }
            if (angular.length2() > 0.0f) {
                btTransform turned(from.getBasis());
                btVector3 castMin;
                btVector3 castMax;
                shape.calculateTemporalAabb(turned, btVector3(0.0f, 0.0f, 0.0f), angular, 1.0f, castMin,
                                            castMax);
                min.setMin(from.getOrigin() + castMin);
                min.setMin(to.getOrigin() + castMin);
                max.setMax(from.getOrigin() + castMax);
                max.setMax(to.getOrigin() + castMax);
            }
        }
    }
    btBroadphaseProxy* proxy = mover.body->getBroadphaseHandle();
    if (Contains(*proxy, min, max)) {
        return;
    }
    // Grown by the contact threshold, as Bullet grows the bounds it gives its bodies.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    // The broad phase pairs the widened bounds at once, through the pair filter.
    world.getBroadphase()->setAabb(proxy, min - threshold, max + threshold, world.getDispatcher());
}

void CollectTriggerPairs(btCollisionWorld& world, std::vector<ColliderPair>& overlapping,
                         std::vector<ColliderPair>& swept) {
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (a->hasContactResponse() && b->hasContactResponse()) {
            continue;
        }
        // The pair outlives the touch of its bounds, which cover each collider's final shape and a swept
        // body's path: apart, they cannot touch.
        const btBroadphaseProxy& proxyA = *pairs[i].m_pProxy0;
        const btBroadphaseProxy& proxyB = *pairs[i].m_pProxy1;
        if (!TestAabbAgainstAabb2(proxyA.m_aabbMin, proxyA.m_aabbMax, proxyB.m_aabbMin, proxyB.m_aabbMax)) {
            continue;
        }
        const ColliderRecord& first = RecordOf(*a);
        const ColliderRecord& second = RecordOf(*b);
        PenetrationCallback callback;
        world.contactPairTest(a, b, callback);
        if (callback.overlapping) {
            overlapping.push_back(ColliderPair::Of(first.id, second.id));
        } else if ((first.sweepsThisStep && SweptThrough(world, first, second)) ||
                   (second.sweepsThisStep && SweptThrough(world, second, first))) {
            swept.push_back(ColliderPair::Of(first.id, second.id));
        }
    }
}

}  // namespace engine::physics_detail
