/*
 * Puts a handle-based interface over a Bullet scene: callers hold ids, and a call turns its id
 * into the scene's ColliderRecord and edits that record along with its Bullet body. Setters that
 * change how a collider meets others share one order: look up, check the input, wake the
 * neighbours while the record still holds its old state, write the field, then have the scene
 * rebuild the body. Step passes time to the scene, and MovedBodies and TakeTriggerEvents then read
 * what the scene has gathered. Queries work from the records' shape and shapePose and settle their
 * results by id where distance does not, so the outcome does not hang on Bullet's visiting order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/detail/BulletConversions.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/BulletShapeFactory.h"

namespace engine {

using physics_detail::ColliderRecord;
using physics_detail::FromBullet;
using physics_detail::RecordOf;
using physics_detail::ToBullet;

namespace {

std::string Where(const char* method) {
    return std::string("PhysicsWorld::") + method;
}

// Callers run this before they write anything, so a bad layer leaves the collider as it was.
void RequireLayer(int layer, const char* method) {
    if (!LayerMask::IsValidLayer(layer)) {
        throw std::invalid_argument(Where(method) + ": layer " + std::to_string(layer) + " is outside 0..31");
    }
}

void RequireMass(float mass, const char* method) {
    // The negated test also catches NaN, for which every comparison is false; infinity needs the
    // second test. CreateCollider applies this whatever the motion, so a static collider needs a
    // positive mass too.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw std::invalid_argument(Where(method) + ": mass must be positive and finite, got " +
                                    std::to_string(mass));
    }
}

// Compares exactly, with no tolerance. A quaternion and its negation are the same turn but count
// as different here, which costs only a repeated placement.
bool SamePose(const Pose& a, const Pose& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w;
}

// Pose inverts a rotation by its conjugate, which is right only at unit length. A rotation of (0,
// 0, 0, 2) is stored as (0, 0, 0, 1).
Pose Normalized(const Pose& pose) {
    return {pose.position, pose.rotation.Normalized()};
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : scene(std::make_unique<physics_detail::BulletScene>(Vector3{0.0f, kDefaultGravity, 0.0f})) {}

// Defaulted here because the unique_ptr needs the complete BulletScene type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    // All checks come before the record exists, so a rejected descriptor leaves nothing behind in
    // the scene.
    ValidateShape(desc.shape, "PhysicsWorld::CreateCollider");
    RequireLayer(desc.layer, "CreateCollider");
    RequireMass(desc.mass, "CreateCollider");
    auto record = std::make_unique<ColliderRecord>();
    record->shape = desc.shape;
    record->center = desc.center;
    record->layer = desc.layer;
    record->isTrigger = desc.isTrigger;
    record->enabled = desc.enabled;
    record->motion = desc.motion;
    record->mass = desc.mass;
    record->useGravity = desc.useGravity;
    record->owner = desc.owner;
    // Comes after the centre is set, since the shape sits at that offset from the owner: an
    // unturned owner at (1, 0, 0) with centre (0, 2, 0) has its shape at (1, 2, 0).
    record->SetOwnerPose(Normalized(desc.pose));
    // The scene takes ownership, and the id is read from the record it returns because the local
    // pointer is empty after the move.
    return scene->Insert(std::move(record)).id;
}

void PhysicsWorld::DestroyCollider(ColliderId collider) {
    scene->Erase(collider);
}

bool PhysicsWorld::Contains(ColliderId collider) const {
    return scene->recordsById.contains(collider.value);
}

void PhysicsWorld::SetShape(ColliderId collider, const ColliderShape& shape, Vector3 center) {
    ColliderRecord& record = scene->Find(collider, "SetShape");
    ValidateShape(shape, "PhysicsWorld::SetShape");
    scene->WakeBodiesNear(record);
    // The body leaves the Bullet world before its shape is swapped, since Bullet keeps bounds and
    // contacts worked out from the old shape.
    scene->RemoveFromWorld(record);
    record.shape = shape;
    record.center = center;
    std::unique_ptr<btConvexShape> replacement = physics_detail::MakeBulletShape(shape);
    // The body holds a raw pointer to its shape, so it must point to the replacement before the
    // next line frees the old one.
    record.body->setCollisionShape(replacement.get());
    record.bulletShape = std::move(replacement);
    // The pose is unchanged, but setting it again places the shape by its new centre.
    record.SetOwnerPose(record.ownerPose);
    scene->PlaceBody(record);
    scene->Rebuild(record);
}

const ColliderShape& PhysicsWorld::Shape(ColliderId collider) const {
    return scene->Find(collider, "Shape").shape;
}

Vector3 PhysicsWorld::Center(ColliderId collider) const {
    return scene->Find(collider, "Center").center;
}

void PhysicsWorld::SetEnabled(ColliderId collider, bool enabled) {
    ColliderRecord& record = scene->Find(collider, "SetEnabled");
    if (record.enabled == enabled) {
        return;
    }
    // Bullet does not simulate sleeping bodies, so one resting on a collider that gets disabled
    // would hang in the air unless woken.
    scene->WakeBodiesNear(record);
    record.enabled = enabled;
    scene->Rebuild(record);
}

bool PhysicsWorld::IsEnabled(ColliderId collider) const {
    return scene->Find(collider, "IsEnabled").enabled;
}

void PhysicsWorld::SetTrigger(ColliderId collider, bool isTrigger) {
    ColliderRecord& record = scene->Find(collider, "SetTrigger");
    if (record.isTrigger == isTrigger) {
        return;
    }
    // Turning a solid collider into a trigger takes away its support just as disabling it does.
    scene->WakeBodiesNear(record);
    record.isTrigger = isTrigger;
    scene->Rebuild(record);
}

bool PhysicsWorld::IsTrigger(ColliderId collider) const {
    return scene->Find(collider, "IsTrigger").isTrigger;
}

void PhysicsWorld::SetLayer(ColliderId collider, int layer) {
    ColliderRecord& record = scene->Find(collider, "SetLayer");
    RequireLayer(layer, "SetLayer");
    if (record.layer == layer) {
        return;
    }
    scene->WakeBodiesNear(record);
    record.layer = layer;
    scene->Rebuild(record);
}

int PhysicsWorld::Layer(ColliderId collider) const {
    return scene->Find(collider, "Layer").layer;
}

// The pointer is stored as given and handed back by Owner and in ray hits; nothing here
// dereferences or frees it.
void PhysicsWorld::SetOwner(ColliderId collider, void* owner) {
    scene->Find(collider, "SetOwner").owner = owner;
}

void* PhysicsWorld::Owner(ColliderId collider) const {
    return scene->Find(collider, "Owner").owner;
}

Pose PhysicsWorld::GetPose(ColliderId collider) const {
    return scene->Find(collider, "GetPose").ownerPose;
}

void PhysicsWorld::SetPose(ColliderId collider, const Pose& pose) {
    ColliderRecord& record = scene->Find(collider, "SetPose");
    // Normalized before the comparison because stored poses are; a raw, unnormalized rotation
    // would never match and each repeated call would place the body again.
    const Pose normalized = Normalized(pose);
    if (SamePose(record.ownerPose, normalized)) {
        return;
    }
    // A static collider wakes its neighbours twice: around the old place, where bodies may lose
    // their support, and around the new one, where it may now touch others.
    const bool leavesSleepers = record.motion == MotionType::Static;
    if (leavesSleepers) {
        scene->WakeBodiesNear(record);
    }
    record.SetOwnerPose(normalized);
    scene->PlaceBody(record);
    if (leavesSleepers) {
        scene->WakeBodiesNear(record);
    }
}

void PhysicsWorld::SetMotion(ColliderId collider, MotionType motion) {
    ColliderRecord& record = scene->Find(collider, "SetMotion");
    if (record.motion == motion) {
        return;
    }
    scene->WakeBodiesNear(record);
    record.motion = motion;
    scene->Rebuild(record);
}

MotionType PhysicsWorld::Motion(ColliderId collider) const {
    return scene->Find(collider, "Motion").motion;
}

void PhysicsWorld::SetMass(ColliderId collider, float mass) {
    ColliderRecord& record = scene->Find(collider, "SetMass");
    // The mass is kept for static and kinematic colliders too, ready for a later switch to
    // dynamic.
    RequireMass(mass, "SetMass");
    if (record.mass == mass) {
        return;
    }
    record.mass = mass;
    scene->Rebuild(record);
}

float PhysicsWorld::Mass(ColliderId collider) const {
    return scene->Find(collider, "Mass").mass;
}

void PhysicsWorld::SetUseGravity(ColliderId collider, bool useGravity) {
    ColliderRecord& record = scene->Find(collider, "SetUseGravity");
    record.useGravity = useGravity;
    scene->ApplyGravity(record);
    // A sleeping body would not respond to the new setting until something else woke it.
    if (record.motion == MotionType::Dynamic) {
        record.body->activate(true);
    }
}

bool PhysicsWorld::UseGravity(ColliderId collider) const {
    return scene->Find(collider, "UseGravity").useGravity;
}

// The values go straight to the Bullet body, and no record field is written here. Bullet clamps
// both to 0..1.
void PhysicsWorld::SetDamping(ColliderId collider, float linear, float angular) {
    scene->Find(collider, "SetDamping").body->setDamping(linear, angular);
}

Vector3 PhysicsWorld::Velocity(ColliderId collider) const {
    return FromBullet(scene->RequireBody(collider, "Velocity").getLinearVelocity());
}

void PhysicsWorld::SetVelocity(ColliderId collider, Vector3 velocity) {
    btRigidBody& body = scene->RequireBody(collider, "SetVelocity");
    body.setLinearVelocity(ToBullet(velocity));
    // Bullet's setter does not wake the body, so a sleeping one would hold its new velocity
    // without moving.
    body.activate(true);
}

Vector3 PhysicsWorld::AngularVelocity(ColliderId collider) const {
    return FromBullet(scene->RequireBody(collider, "AngularVelocity").getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(ColliderId collider, Vector3 radiansPerSecond) {
    btRigidBody& body = scene->RequireBody(collider, "SetAngularVelocity");
    body.setAngularVelocity(ToBullet(radiansPerSecond));
    body.activate(true);
}

void PhysicsWorld::AddForce(ColliderId collider, Vector3 force, ForceMode mode) {
    btRigidBody& body = scene->RequireBody(collider, "AddForce");
    ColliderRecord& record = RecordOf(body);
    // Forces on a kinematic body are dropped without an error.
    if (record.motion != MotionType::Dynamic) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Summed in the record rather than given to Bullet now, so calls of 3 and 4 along one
            // axis add 7 in all.
            record.pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            // Bullet divides by the mass: an impulse of 10 on a 2 kg body adds 5 m/s, while a
            // VelocityChange of 10 adds 10 m/s.
            body.applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + ToBullet(force));
            break;
    }
    body.activate(true);
}

void PhysicsWorld::AddTorque(ColliderId collider, Vector3 torque, ForceMode mode) {
    btRigidBody& body = scene->RequireBody(collider, "AddTorque");
    ColliderRecord& record = RecordOf(body);
    if (record.motion != MotionType::Dynamic) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBullet(torque));
            break;
        case ForceMode::Acceleration:
            record.pendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            // Goes through the inverse inertia tensor, so the spin gained depends on the shape and
            // the axis as well as the mass.
            body.applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + ToBullet(torque));
            break;
    }
    body.activate(true);
}

bool PhysicsWorld::IsSleeping(ColliderId collider) const {
    // A body that Bullet has marked as wanting to sleep, but not yet put to sleep, still counts as
    // awake.
    return scene->RequireBody(collider, "IsSleeping").getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    scene->SetGravity(gravity);
}

Vector3 PhysicsWorld::Gravity() const {
    return scene->gravity;
}

void PhysicsWorld::SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix) {
    if (scene->matrix != matrix) {
        scene->SetMatrix(matrix);
    }
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Edits a copy: changing the scene's matrix in place would make the comparison in
    // SetLayerCollisionMatrix find no difference and skip SetMatrix.
    LayerCollisionMatrix matrix = scene->matrix;
    matrix.SetCollides(layerA, layerB, collide);
    SetLayerCollisionMatrix(matrix);
}

const LayerCollisionMatrix& PhysicsWorld::LayerMatrix() const {
    return scene->matrix;
}

void PhysicsWorld::Step(float fixedDelta) {
    // Zero and NaN throw as well, so a paused caller must skip the call rather than pass 0.
    if (!(fixedDelta > 0.0f) || !std::isfinite(fixedDelta)) {
        throw std::invalid_argument(Where("Step") +
                                    ": fixedDelta must be a positive number of seconds, got " +
                                    std::to_string(fixedDelta));
    }
    scene->Step(fixedDelta);
}

const std::vector<ColliderId>& PhysicsWorld::MovedBodies() const {
    // Refers to the scene's own list, so copy it if it must outlast later changes to the scene.
    return scene->movedBodies;
}

std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() {
    // Leaves an empty list behind, so each event is handed out once.
    return std::exchange(scene->events, {});
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask) const {
    std::optional<RaycastHit> nearest;
    scene->ForEachRayHit(ray, maxDistance, mask, [&nearest](const RaycastHit& hit) {
        // Hits may arrive in any order. At equal distance the smaller id wins: ids 7 and 4 both at
        // 2 m give 4.
        if (!nearest || hit.distance < nearest->distance ||
            (hit.distance == nearest->distance && hit.collider < nearest->collider)) {
            nearest = hit;
        }
    });
    return nearest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) const {
    std::vector<RaycastHit> hits;
    scene->ForEachRayHit(ray, maxDistance, mask, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
    // Uses the same order as Raycast, so for equal arguments the first element is the hit Raycast
    // returns.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
    });
    return hits;
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask) const {
    std::vector<ColliderId> found;
    // Negative and NaN radii find nothing; zero goes on to the search.
    if (!(radius >= 0.0f)) {
        return found;
    }
    const Vector3 reach{radius, radius, radius};
    // The box is only a coarse filter. With radius 1, a closest point offset by (1, 1, 0) lies
    // within the box, but its squared distance of 2 exceeds 1, so it is rejected. A collider that
    // just touches the sphere counts.
    scene->ForEachInBox(center - reach, center + reach, [&](const ColliderRecord& record) {
        if (mask.Contains(record.layer) &&
            (ClosestPointOnShape(record.shape, record.shapePose, center) - center).SqrMagnitude() <=
                radius * radius) {
            found.push_back(record.id);
        }
    });
    std::sort(found.begin(), found.end());
    return found;
}

Vector3 PhysicsWorld::ClosestPoint(ColliderId collider, Vector3 point) const {
    const ColliderRecord& record = scene->Find(collider, "ClosestPoint");
    // Measured from shapePose, not the owner's pose, so the centre offset is taken into account.
    return ClosestPointOnShape(record.shape, record.shapePose, point);
}

Bounds PhysicsWorld::WorldBounds(ColliderId collider) const {
    const ColliderRecord& record = scene->Find(collider, "WorldBounds");
    // Computed from the record's shape and placement rather than read from Bullet's own bounding
    // box.
    return ShapeWorldBounds(record.shape, record.shapePose);
}

}  // namespace engine
