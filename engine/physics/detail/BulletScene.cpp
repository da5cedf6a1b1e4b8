/*
 * Runs colliders and joints on a Bullet world and keeps the two sides in agreement. Records own
 * the bodies, shapes and constraints while Bullet holds raw pointers to them, so each leaves the
 * world before it is freed. Rebuild carries a changed setting over: it takes the body out,
 * rewrites its mass and flags and puts it back, with the joints leaving before the body and
 * entering after it. Step feeds queued accelerations in, copies the new poses back to the records
 * and then updates the triggers. Queries take candidates from the broad phase, whose bounds
 * RefreshBounds widens first after a step.
 */
#include "engine/physics/detail/BulletScene.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/detail/BroadphaseCandidates.h"
#include "engine/physics/detail/BulletConversions.h"
#include "engine/physics/detail/BulletJointFactory.h"
#include "engine/physics/detail/BulletShapeFactory.h"
#include "engine/physics/detail/TriggerProbe.h"

namespace engine::physics_detail {
namespace {

// Bullet multiplies the friction of the two bodies by default, so a contact between two of these
// works with 0.6 * 0.6 = 0.36.
constexpr float kFriction = 0.6f;
constexpr float kDefaultLinearDamping = 0.0f;
// Bullet's damping is the share of speed lost per second, so a free spin loses about 5% each
// second.
constexpr float kDefaultAngularDamping = 0.05f;
// Moving less than this share of its thinnest extent per step, a body cannot jump over a trigger.
constexpr float kSweepShare = 0.5f;
// Added on every side of the bounds in WakeBodiesNear, so a body resting a small gap away is still
// found.
constexpr float kWakeMargin = 0.05f;
// Bullet's box test is strict at the far end, so the candidate ray reaches a little further.
constexpr float kCandidateReach = 0.01f;

std::string Where(const char* method) {
    return std::string("PhysicsWorld::") + method;
}

// The order of dynamicBodies; the binary search in AddToWorld works only while the list stays
// sorted by it.
bool ById(const ColliderRecord* a, const ColliderRecord* b) {
    return a->id < b->id;
}

// Distance along the ray at which it leaves the box; nothing when it never is inside it ahead.
std::optional<float> ExitDistance(Vector3 min, Vector3 max, const Ray& ray) {
    // Clips the ray against one pair of planes per axis and keeps the overlap. With x from 2 to 5
    // and a ray from 0 along +x, enter is 2 and exit 5; from 3 they are 0 and 2. For a box behind,
    // from -5 to -2, exit is -2, below enter, so there is no result.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {min.x, min.y, min.z};
    const float high[3] = {max.x, max.y, max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, and dividing by its near-zero
        // direction would give infinities or NaN. It either misses the box outright or is not
        // limited by this axis.
        if (std::fabs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float a = (low[axis] - origin[axis]) / direction[axis];
        const float b = (high[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
    }
    if (enter > exit) {
        return std::nullopt;
    }
    return exit;
}

// The body's bounds as Bullet gives them to the broad phase on its current pose.
bool ContactBoundsTouch(const ColliderRecord& record, const btVector3& min, const btVector3& max) {
    btVector3 low;
    btVector3 high;
    record.body->getCollisionShape()->getAabb(record.body->getWorldTransform(), low, high);
    // Bullet pads the bounds it hands to the broad phase by the same threshold, so a body that is
    // paired across a small gap counts as touching here too.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    return TestAabbAgainstAabb2(low - threshold, high + threshold, min, max);
}

}  // namespace

BulletScene::BulletScene(Vector3 initialGravity) : gravity(initialGravity) {
    // Both callbacks must be in place before the first body enters, because pairs are filtered as
    // they form.
    dispatcher.setNearCallback(&SolidContactsNearCallback);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // Bullet then refreshes the bounds of active bodies only, which is why PlaceBody has to update
    // those of a moved static or sleeping body itself.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBullet(gravity));
}

BulletScene::~BulletScene() {
    // The records are destroyed before the world, being declared after it, so bodies and
    // constraints have to be taken out while both sides still exist.
    for (auto& entry : records) {
        RemoveFromWorld(*entry.second);
    }
}

ColliderRecord& BulletScene::Find(ColliderId id, const char* method) const {
    const auto found = recordsById.find(id.value);
    if (found == recordsById.end()) {
        throw std::invalid_argument(Where(method) + ": unknown collider id " + std::to_string(id.value));
    }
    return *found->second;
}

btRigidBody& BulletScene::RequireBody(ColliderId id, const char* method) const {
    ColliderRecord& record = Find(id, method);
    if (record.motion == MotionType::Static) {
        throw std::logic_error(Where(method) + ": collider " + std::to_string(id.value) +
                               " is static and has no body; make it kinematic or dynamic first");
    }
    return *record.body;
}

ColliderRecord& BulletScene::Insert(std::unique_ptr<ColliderRecord> record) {
    record->id = ColliderId{nextId++};
    record->bulletShape = MakeBulletShape(record->shape);
    // The body starts with zero mass and no motion state; ApplyMotion sets the real mass during
    // Rebuild, and poses are read straight from the body's transform.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, record->bulletShape.get());
    info.m_startWorldTransform = ToBullet(record->shapePose);
    info.m_friction = kFriction;
    info.m_linearDamping = kDefaultLinearDamping;
    info.m_angularDamping = kDefaultAngularDamping;
    record->body = std::make_unique<btRigidBody>(info);
    // Set before Rebuild, since the pair filter reads the record through this pointer as soon as
    // the body enters. Moving the unique_ptr into the map leaves the record's address unchanged.
    record->body->setUserPointer(record.get());
    ColliderRecord& stored = *record;
    records.emplace(stored.id.value, std::move(record));
    recordsById.emplace(stored.id.value, &stored);
    Rebuild(stored);
    return stored;
}

void BulletScene::Erase(ColliderId id) {
    ColliderRecord& record = Find(id, "DestroyCollider");
    // Copied: erasing a joint edits the set.
    const std::set<std::uint32_t> held = record.joints;
    for (const std::uint32_t joint : held) {
        EraseJoint(JointId{joint});
    }
    // Comes before the removal, because WakeBodiesNear does nothing for a collider that is out of
    // the world.
    WakeBodiesNear(record);
    RemoveFromWorld(record);
    triggers.Forget(id);
    std::erase(movedBodies, id);
    // Events still queued for this collider are dropped, so none names an id that Find no longer
    // knows.
    std::erase_if(events, [id](const TriggerEvent& event) { return event.pair.Contains(id); });
    recordsById.erase(id.value);
    records.erase(id.value);
}

JointRecord& BulletScene::FindJoint(JointId id, const char* method) const {
    const auto found = joints.find(id.value);
    if (found == joints.end()) {
        throw std::invalid_argument(Where(method) + ": unknown joint id " + std::to_string(id.value));
    }
    return *found->second;
}

JointRecord& BulletScene::InsertJoint(std::unique_ptr<JointRecord> joint) {
    joint->id = JointId{nextJointId++};
    JointRecord& stored = *joint;
    joints.emplace(stored.id.value, std::move(joint));
    records.at(stored.body.value)->joints.insert(stored.id.value);
    if (stored.connected) {
        records.at(stored.connected->value)->joints.insert(stored.id.value);
    }
    // Has no effect while either body is out of the world; AddToWorld tries again when that body
    // enters.
    AddJointToWorld(stored);
    return stored;
}

void BulletScene::EraseJoint(JointId id) {
    JointRecord& joint = FindJoint(id, "DestroyJoint");
    // Goes first because it wakes both bodies through their records and must free the constraint
    // while the world still exists to release it.
    RemoveJointFromWorld(joint);
    records.at(joint.body.value)->joints.erase(id.value);
    if (joint.connected) {
        records.at(joint.connected->value)->joints.erase(id.value);
    }
    joints.erase(id.value);
}

void BulletScene::AddToWorld(ColliderRecord& record) {
    // Bullet consults the filter callback instead of these groups when one is set, so layers are
    // decided by the pair filter. ApplyMotion must have run already, as Bullet treats static and
    // moving bodies differently on entry.
    world.addRigidBody(record.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    record.inWorld = true;
    if (record.motion == MotionType::Dynamic) {
        const auto place = std::lower_bound(dynamicBodies.begin(), dynamicBodies.end(), &record, ById);
        dynamicBodies.insert(place, &record);
    }
    if (record.isTrigger) {
        triggerLayers.Add(record);
    }
    // The inWorld flag is already set, which AddJointToWorld checks. A joint whose other body is
    // still outside is skipped here and made when that one enters.
    for (const std::uint32_t joint : record.joints) {
        AddJointToWorld(*joints.at(joint));
    }
}

void BulletScene::RemoveFromWorld(ColliderRecord& record) {
    if (record.inWorld) {
        for (const std::uint32_t joint : record.joints) {
            RemoveJointFromWorld(*joints.at(joint));
        }
        world.removeRigidBody(record.body.get());
        triggerLayers.Remove(record);
        // Erased by pointer without asking for the motion type, which may already hold its new
        // value when Rebuild gets here.
        std::erase(dynamicBodies, &record);
        record.inWorld = false;
    }
}

void BulletScene::AddJointToWorld(JointRecord& joint) {
    ColliderRecord& body = *records.at(joint.body.value);
    ColliderRecord* connected = joint.connected ? records.at(joint.connected->value).get() : nullptr;
    // Each of the two bodies triggers this call on entering, so the existing constraint is checked
    // to keep the joint from being added twice.
    if (joint.constraint || !body.inWorld || (connected != nullptr && !connected->inWorld)) {
        return;
    }
    joint.constraint = MakeBulletConstraint(joint, body, connected);
    // Linked bodies never touch each other, so limbs that overlap at a joint do not push apart.
    world.addConstraint(joint.constraint.get(), connected != nullptr);
    if (connected != nullptr) {
        // Contacts the pair already gathered would still be solved; they go with its cached pair.
        btOverlappingPairCache& pairs = *broadphase.getOverlappingPairCache();
        if (btBroadphasePair* pair =
                pairs.findPair(body.body->getBroadphaseHandle(), connected->body->getBroadphaseHandle())) {
            pairs.cleanOverlappingPair(*pair, &dispatcher);
        }
    }
    for (ColliderRecord* held : {&body, connected}) {
        if (held != nullptr && held->motion == MotionType::Dynamic) {
            held->body->activate(true);
        }
    }
}

void BulletScene::RemoveJointFromWorld(JointRecord& joint) {
    if (!joint.constraint) {
        return;
    }
    world.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
    // A partner asleep on the joint would hang in the air once it is gone.
    for (const std::optional<ColliderId> id : {std::optional<ColliderId>(joint.body), joint.connected}) {
        if (id) {
            ColliderRecord& held = *records.at(id->value);
            if (held.motion == MotionType::Dynamic) {
                held.body->activate(true);
            }
        }
    }
}

void BulletScene::ApplyMotion(ColliderRecord& record) const {
    btRigidBody& body = *record.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // setMassProps sets the static flag for a zero mass, so the flags are written after it.
    if (record.motion == MotionType::Dynamic) {
        // Inertia depends on both shape and mass, so a change of either must pass through here.
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        record.bulletShape->calculateLocalInertia(record.mass, inertia);
        body.setMassProps(record.mass, inertia);
    } else {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        flags |= record.motion == MotionType::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                     : btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (record.isTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    // World gravity is disabled per body, so neither entering the world nor world.setGravity
    // overwrites what ApplyGravity chose.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    ApplyGravity(record);
    // Bullet's own sweep keeps solid bodies from tunnelling; triggers get the trigger sweep instead.
    const float thinnest = std::max(SmallestExtent(record.shape), 0.001f);
    const bool sweepsContacts = record.motion == MotionType::Dynamic && !record.isTrigger;
    record.sweepDistance = kSweepShare * thinnest;
    body.setCcdMotionThreshold(sweepsContacts ? 0.5f * thinnest : 0.0f);
    body.setCcdSweptSphereRadius(sweepsContacts ? 0.4f * thinnest : 0.0f);
    // Forced, because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, and a body that
    // was kinematic would then never sleep as a dynamic one.
    body.forceActivationState(record.motion == MotionType::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // equal ones mean no implied move after a rebuild.
    body.setInterpolationWorldTransform(body.getWorldTransform());
}

void BulletScene::ApplyGravity(ColliderRecord& record) const {
    const bool falls = record.motion == MotionType::Dynamic && record.useGravity;
    record.body->setGravity(falls ? ToBullet(gravity) : btVector3(0.0f, 0.0f, 0.0f));
}

void BulletScene::Rebuild(ColliderRecord& record) {
    RemoveFromWorld(record);
    ApplyMotion(record);
    if (record.enabled) {
        AddToWorld(record);
    }
}

void BulletScene::PlaceBody(ColliderRecord& record) {
    const btTransform transform = ToBullet(record.shapePose);
    btRigidBody& body = *record.body;
    body.setWorldTransform(transform);
    // A kinematic body keeps its last step's transform, so its velocity is implied by the move.
    if (record.motion != MotionType::Kinematic) {
        body.setInterpolationWorldTransform(transform);
    }
    if (record.motion == MotionType::Dynamic) {
        body.activate(true);
    }
    if (record.inWorld) {
        // Queries and pairing would otherwise find the body at its old place until Bullet next
        // refreshed its bounds.
        world.updateSingleAabb(&body);
    }
}

void BulletScene::WakeBodiesNear(const ColliderRecord& record) {
    // Only dynamic bodies wake, so without one in the world there is nothing to look for.
    if (!record.inWorld || dynamicBodies.empty()) {
        return;
    }
    btVector3 min;
    btVector3 max;
    record.body->getCollisionShape()->getAabb(record.body->getWorldTransform(), min, max);
    const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
    min -= margin;
    max += margin;
    ForEachInBox(FromBullet(min), FromBullet(max), [&min, &max](const ColliderRecord& other) {
        // Broad-phase bounds a step left may be wider than a moving body; they count as they stand for
        // a sleeping one.
        if (other.motion == MotionType::Dynamic &&
            (other.body->getActivationState() == ISLAND_SLEEPING || ContactBoundsTouch(other, min, max))) {
            other.body->activate(true);
        }
    });
}

void BulletScene::SetGravity(Vector3 newGravity) {
    gravity = newGravity;
    world.setGravity(ToBullet(gravity));
    for (auto& entry : records) {
        ColliderRecord& record = *entry.second;
        ApplyGravity(record);
        if (record.motion == MotionType::Dynamic) {
            // A sleeping body would ignore the new gravity and stay where it is.
            record.body->activate(true);
        }
    }
}

void BulletScene::SetMatrix(const LayerCollisionMatrix& newMatrix) {
    matrix = newMatrix;
    // Pairs are filtered when they form, so every collider re-enters to be paired afresh.
    for (auto& entry : records) {
        RemoveFromWorld(*entry.second);
    }
    for (auto& entry : records) {
        Rebuild(*entry.second);
    }
}

void BulletScene::Step(float fixedDelta) {
    for (ColliderRecord* record : dynamicBodies) {
        ApplyPendingAccelerations(*record, fixedDelta);
        record->stepStart = record->body->getWorldTransform();
    }
    // With zero substeps Bullet advances exactly once by fixedDelta, without accumulating time or
    // interpolating poses.
    world.stepSimulation(fixedDelta, 0, fixedDelta);
    movedBodies.clear();
    const bool anyTrigger = triggerLayers.Layers() != LayerMask::None();
    for (ColliderRecord* each : dynamicBodies) {
        ColliderRecord& record = *each;
        const btTransform& after = record.body->getWorldTransform();
        // Exact comparison is enough: a sleeping body's transform is not written, so it is skipped
        // and not reported as moved.
        if (after == record.stepStart) {
            continue;
        }
        // A body that did not turn keeps its rotation as it was, without a round trip through a matrix.
        if (after.getBasis() == record.stepStart.getBasis()) {
            record.SetShapePose({FromBullet(after.getOrigin()), record.shapePose.rotation});
        } else {
            record.SetShapePose(FromBullet(after));
        }
        movedBodies.push_back(record.id);
        if (anyTrigger && CanMeetTrigger(record)) {
            const float moved2 = (after.getOrigin() - record.stepStart.getOrigin()).length2();
            // Compared as squares to save a root: with a sweepDistance of 0.5, a move of 0.6 gives
            // 0.36 > 0.25 and is swept.
            if (moved2 > record.sweepDistance * record.sweepDistance) {
                record.sweepsThisStep = true;
                sweepers.push_back(&record);
            }
            CoverStepInBroadphase(world, record);
        }
    }
    // Bounds left by the step cover the final poses but are wider; the first query, or the next step,
    // refreshes them.
    boundsStale = true;
    overlapping.clear();
    swept.clear();
    if (anyTrigger) {
        CollectTriggerPairs(world, overlapping, swept);
    }
    for (ColliderRecord* record : sweepers) {
        record->sweepsThisStep = false;
    }
    sweepers.clear();
    // Runs even when there are no triggers; both lists are then empty.
    triggers.Update(overlapping, swept, events);
}

bool BulletScene::CanMeetTrigger(const ColliderRecord& record) const {
    return record.isTrigger ||
           (matrix.CollidesWith(record.layer) & triggerLayers.Layers()) != LayerMask::None();
}

void BulletScene::ApplyPendingAccelerations(ColliderRecord& record, float fixedDelta) {
    btRigidBody& body = *record.body;
    // The zero test matters because activate would otherwise wake every sleeping body each step.
    // An acceleration of 10 over a step of 0.02 adds 0.2 to the velocity and is then cleared, so
    // it acts for one step.
    if (record.pendingAcceleration.SqrMagnitude() > 0.0f) {
        body.setLinearVelocity(body.getLinearVelocity() + ToBullet(record.pendingAcceleration * fixedDelta));
        body.activate(true);
        record.pendingAcceleration = Vector3::zero;
    }
    if (record.pendingAngularAcceleration.SqrMagnitude() > 0.0f) {
        body.setAngularVelocity(body.getAngularVelocity() +
                                ToBullet(record.pendingAngularAcceleration * fixedDelta));
        body.activate(true);
        record.pendingAngularAcceleration = Vector3::zero;
    }
}

void BulletScene::RefreshBounds() {
    if (!boundsStale) {
        return;
    }
    // Bounds a body outgrew in the step are widened; the rest already hold its shape, so queries, which
    // test shapes exactly, take them as they are.
    for (ColliderRecord* record : dynamicBodies) {
        CoverStepInBroadphase(world, *record);
    }
    boundsStale = false;
}

void BulletScene::ForEachRayHit(const Ray& ray, float maxDistance, LayerMask mask,
                                const std::function<void(const RaycastHit&)>& visit) {
    RefreshBounds();
    // Written as a negation so that a NaN distance is refused too. The direction is expected to
    // have unit length; the squared-length test turns away a zero one.
    if (!(maxDistance > 0.0f) || ray.direction.SqrMagnitude() < 0.5f || world.getNumCollisionObjects() == 0) {
        return;
    }
    // An unlimited ray is cut where it leaves everything, which keeps Bullet's arithmetic finite.
    btVector3 worldMin;
    btVector3 worldMax;
    broadphase.getBroadphaseAabb(worldMin, worldMax);
    // The box is grown by Vector3::one so that a hit on the outermost surface stays within the
    // cut.
    const std::optional<float> exit =
        ExitDistance(FromBullet(worldMin) - Vector3::one, FromBullet(worldMax) + Vector3::one, ray);
    if (!exit) {
        return;
    }
    const float length = std::min(maxDistance, *exit);
    const auto test = [&](const ColliderRecord& record) {
        if (!mask.Contains(record.layer)) {
            return;
        }
        // The broad phase offers candidates by bounds; the exact shape decides here. Nothing in
        // this function sorts the hits by distance, so a caller wanting the nearest has to compare
        // them.
        if (const auto hit = IntersectRayWithShape(record.shape, record.shapePose, ray, length)) {
            visit(
                RaycastHit{record.id, record.owner, ray.GetPoint(hit->distance), hit->normal, hit->distance});
        }
    };
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length + kCandidateReach));
    RayCandidates<decltype(test)> candidates(from, to, test);
    broadphase.rayTest(from, to, candidates);
}

void BulletScene::ForEachInBox(Vector3 min, Vector3 max,
                               const std::function<void(const ColliderRecord&)>& visit) {
    RefreshBounds();
    // Visits by bounds alone, so a collider whose shape misses the box can still be reported.
    BoxCandidates<decltype(visit)> candidates(visit);
    broadphase.aabbTest(ToBullet(min), ToBullet(max), candidates);
}

}  // namespace engine::physics_detail
