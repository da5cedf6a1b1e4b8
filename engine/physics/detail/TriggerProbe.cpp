#include "engine/physics/detail/TriggerProbe.h"

#include "engine/physics/detail/PairFilter.h"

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

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const ColliderRecord& mover, const LayerCollisionMatrix& matrix,
                  std::vector<ColliderPair>& swept)
        : mover(mover), matrix(matrix), swept(swept) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderRecord& other = RecordOf(*proxy);
        return (mover.isTrigger || other.isTrigger) && ShouldPair(mover, other, matrix);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        swept.push_back(ColliderPair::Of(mover.id, RecordOf(*result.m_hitCollisionObject).id));
        // Leaving the closest fraction at 1 keeps every hit coming, not only the nearest.
        return 1.0f;
    }

    const ColliderRecord& mover;
    const LayerCollisionMatrix& matrix;
    std::vector<ColliderPair>& swept;
};

// Whether a single cast touched its target at all.
struct TouchCallback : btCollisionWorld::ConvexResultCallback {
    bool touched = false;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        touched = true;
        return 1.0f;
    }
};

}  // namespace

void CollectTriggerOverlaps(btCollisionWorld& world, std::vector<ColliderPair>& overlapping) {
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (a->hasContactResponse() && b->hasContactResponse()) {
            continue;
        }
        PenetrationCallback callback;
        world.contactPairTest(a, b, callback);
        if (callback.overlapping) {
            overlapping.push_back(ColliderPair::Of(RecordOf(*a).id, RecordOf(*b).id));
        }
    }
}

void CollectSweptTriggerPairs(const btCollisionWorld& world, const ColliderRecord& mover,
                              const btTransform& from, const btTransform& to,
                              const LayerCollisionMatrix& matrix, std::vector<ColliderPair>& swept) {
    SweepCallback callback(mover, matrix, swept);
    world.convexSweepTest(mover.bulletShape.get(), from, to, callback);
}

void CollectSweptTriggerPairs(const TriggerTree& triggers, const ColliderRecord& mover,
                              const btTransform& from, const btTransform& to,
                              const LayerCollisionMatrix& matrix, float allowedPenetration,
                              std::vector<ColliderPair>& swept) {
    btVector3 min;
    btVector3 max;
    btVector3 endMin;
    btVector3 endMax;
    mover.bulletShape->getAabb(from, min, max);
    mover.bulletShape->getAabb(to, endMin, endMax);
    min.setMin(endMin);
    max.setMax(endMax);
    triggers.ForEachInBox(min, max, [&](const ColliderRecord& trigger) {
        if (!ShouldPair(mover, trigger, matrix)) {
            return;
        }
        TouchCallback callback;
        btCollisionWorld::objectQuerySingle(mover.bulletShape.get(), from, to, trigger.body.get(),
                                            trigger.body->getCollisionShape(),
                                            trigger.body->getWorldTransform(), callback, allowedPenetration);
        if (callback.touched) {
            swept.push_back(ColliderPair::Of(mover.id, trigger.id));
        }
    });
}

}  // namespace engine::physics_detail
