/*
 * Mirrors collider components into a PhysicsWorld and carries the results back. Transform changes
 * are queued by a watch on each object and applied in one go before a step or query, so both see
 * current placements. A fixed step syncs, simulates and writes moved bodies to their transforms;
 * trigger events are handed to listeners afterwards, in OnAfterFixedStep. Registering,
 * unregistering or changing a body also refreshes the joints filed under that object, because a
 * joint can exist only while its bodies do.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/CallbackFailure.h"
#include "engine/core/GameObject.h"
#include "engine/core/ITransformWatcher.h"
#include "engine/core/Services.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Pose PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

// Exact comparison on purpose: any difference from the pose written earlier means someone else
// moved the transform.
bool Same(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

// Stands between one object's transform and the system. All registered colliders of an object
// share one watch, and it lives in `watches` for as long as it has colliders.
class PhysicsSystem::ObjectWatch final : public ITransformWatcher {
public:
    explicit ObjectWatch(PhysicsSystem& system) : system(system) {}

    void OnTransformChanged(Transform& transform) override { system.OnTransformChanged(transform, *this); }

    // With the entry each keeps in `tracked`, whose nodes stay where they are.
    std::vector<std::pair<const Collider*, Tracked*>> colliders;

private:
    PhysicsSystem& system;
};

PhysicsSystem::PhysicsSystem(Services& services) : services(services) {
    appliedMatrix = services.GetLayers().Collisions();
    world.SetLayerCollisionMatrix(appliedMatrix);
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Of(const Component& component) {
    return component.GetServices().Require<PhysicsSystem>();
}

bool PhysicsSystem::Raycast(const Ray& ray, ColliderHit& hit, float maxDistance, LayerMask mask) {
    Prepare();
    const std::optional<RaycastHit> found = world.Raycast(ray, maxDistance, mask);
    if (!found) {
        return false;
    }
    // The cast holds because Register stores the Collider pointer itself as owner. On a miss, hit
    // is left as it was.
    hit = {static_cast<Collider*>(found->owner), found->point, found->normal, found->distance};
    return true;
}

std::vector<ColliderHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    Prepare();
    std::vector<ColliderHit> hits;
    for (const RaycastHit& found : world.RaycastAll(ray, maxDistance, mask)) {
        hits.push_back({static_cast<Collider*>(found.owner), found.point, found.normal, found.distance});
    }
    return hits;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    Prepare();
    std::vector<Collider*> colliders;
    for (const ColliderId id : world.OverlapSphere(center, radius, mask)) {
        colliders.push_back(static_cast<Collider*>(world.Owner(id)));
    }
    return colliders;
}

void PhysicsSystem::SyncTransforms() {
    // Taken first: a sync reads transforms, which may queue them again.
    const std::vector<Tracked*> due = std::exchange(moved, {});
    for (Tracked* entry : due) {
        if (entry->queued) {
            // Cleared before the sync, so that a change arriving during it can queue the entry
            // again for the next round.
            entry->queued = false;
            Sync(*entry);
        }
    }
}

void PhysicsSystem::Sync(Tracked& entry) {
    Collider& collider = *entry.collider;
    const Transform& transform = collider.GetTransform();
    // Reading the world matrix re-arms the watch, so the next change is heard.
    transform.LocalToWorldMatrix();
    // The shape is sent again just for a changed scale; moves and turns leave it alone.
    if (!(transform.LossyScale() == entry.scale)) {
        RefreshShape(collider);
    }
    const int layer = collider.GetGameObject().Layer();
    if (layer != entry.layer) {
        world.SetLayer(collider.id, layer);
        entry.layer = layer;
    }
    const Pose pose = PoseOf(transform);
    // Compared with the pose read back from the transform after the write, not with the body's
    // pose, since the two may differ slightly by rounding.
    const bool movedByUs = entry.wroteTransform && Same(pose, entry.writtenTransform);
    // A dynamic body keeps its simulated pose when the transform merely echoes it. Static and
    // kinematic colliders take the transform's pose in any case.
    if (!movedByUs || world.Motion(collider.id) != MotionType::Dynamic) {
        world.SetPose(collider.id, pose);
        entry.wroteTransform = false;
    }
}

void PhysicsSystem::OnTransformChanged(const Transform& transform, const ObjectWatch& watch) {
    // The usual single collider needs no search through the object's components.
    if (watch.colliders.size() == 1) {
        Queue(*watch.colliders.front().second);
        return;
    }
    // Several on one object queue in the order of its components, as they sit now.
    const GameObject& object = transform.GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = &object.GetComponentAt(i);
        for (const auto& [collider, entry] : watch.colliders) {
            if (collider == component) {
                Queue(*entry);
            }
        }
    }
}

void PhysicsSystem::Queue(Tracked& entry) {
    // The flag keeps an entry in the queue at most once, however often its transform changes
    // between two syncs.
    if (!entry.queued) {
        entry.queued = true;
        moved.push_back(&entry);
    }
}

void PhysicsSystem::Prepare() {
    // The matrix can be edited at any time, so it is compared with the copy last applied and sent
    // on only when different.
    const LayerCollisionMatrix& matrix = services.GetLayers().Collisions();
    if (matrix != appliedMatrix) {
        appliedMatrix = matrix;
        world.SetLayerCollisionMatrix(matrix);
    }
    SyncTransforms();
}

// The order matters: pending moves must reach the world before it steps, and the write-back reads
// the poses that step produced.
void PhysicsSystem::OnFixedStep(float fixedDeltaTime) {
    Prepare();
    world.Step(fixedDeltaTime);
    WriteBackBodies();
}

void PhysicsSystem::OnAfterFixedStep() {
    for (const TriggerEvent& event : world.TakeTriggerEvents()) {
        // Events carry ids rather than pointers, so a collider unregistered by an earlier listener
        // is found missing here and its event is skipped.
        Collider* first = Find(event.pair.first);
        Collider* second = Find(event.pair.second);
        if (first == nullptr || second == nullptr) {
            continue;
        }
        Notify(*first, *second, event.phase);
        // A listener may have switched either collider off.
        first = Find(event.pair.first);
        second = Find(event.pair.second);
        if (first != nullptr && second != nullptr) {
            Notify(*second, *first, event.phase);
        }
    }
}

void PhysicsSystem::Register(Collider& collider) {
    const Transform& transform = collider.GetTransform();
    const Vector3 scale = transform.LossyScale();
    ColliderDesc desc;
    desc.shape = collider.ScaledShape(Abs(scale));
    // Dimensions take the absolute scale but the centre the signed one, matching WorldShape and
    // WorldShapePose.
    desc.center = Vector3::Scale(collider.center, scale);
    desc.pose = PoseOf(transform);
    desc.layer = collider.GetGameObject().Layer();
    desc.isTrigger = collider.isTrigger;
    desc.owner = &collider;
    // Without an attached body the description keeps its default motion, Static.
    if (const Rigidbody* body = collider.AttachedRigidbody()) {
        desc.motion = body->Motion();
        desc.mass = body->Mass();
        desc.useGravity = body->UseGravity();
    }
    collider.id = world.CreateCollider(desc);
    collider.system = this;
    Tracked& entry =
        tracked.emplace(collider.id.value, Tracked{&collider, scale, desc.layer, {}, {}, false, false})
            .first->second;
    const GameObject& object = collider.GetGameObject();
    std::unique_ptr<ObjectWatch>& watch = watches[&object];
    if (!watch) {
        watch = std::make_unique<ObjectWatch>(*this);
    }
    try {
        collider.GetTransform().SetWatcher(watch.get());
    } catch (...) {
        // Another system watches the object: this one does not hold the collider after all.
        if (watch->colliders.empty()) {
            watches.erase(&object);
        }
        tracked.erase(collider.id.value);
        world.DestroyCollider(collider.id);
        collider.id = {};
        collider.system = nullptr;
        throw;
    }
    watch->colliders.emplace_back(&collider, &entry);
    // Read, so the first change after this is heard.
    transform.LocalToWorldMatrix();
    // Runs last, when the id is valid, so joints that were waiting for this collider can now be
    // made.
    RefreshJointsOf(collider.GetGameObject());
}

void PhysicsSystem::Unregister(Collider& collider) {
    world.DestroyCollider(collider.id);
    Tracked& entry = tracked.at(collider.id.value);
    if (entry.queued) {
        // The queue holds raw pointers into `tracked`, so this one must leave before the entry is
        // erased below, or the next sync would follow a dangling pointer.
        std::erase(moved, &entry);
    }
    const GameObject& object = collider.GetGameObject();
    const auto watch = watches.find(&object);
    if (watch != watches.end()) {
        std::erase_if(watch->second->colliders,
                      [&collider](const auto& each) { return each.first == &collider; });
        if (watch->second->colliders.empty()) {
            // The transform must let go of the watch before the watch is destroyed with its map
            // entry.
            collider.GetTransform().SetWatcher(nullptr);
            watches.erase(watch);
        }
    }
    tracked.erase(collider.id.value);
    collider.id = {};
    collider.system = nullptr;
    // The id is already cleared, so the joints see the collider as out of the world and drop
    // themselves.
    RefreshJointsOf(object);
}

void PhysicsSystem::RefreshShape(Collider& collider) {
    const Vector3 scale = collider.GetTransform().LossyScale();
    world.SetShape(collider.id, collider.ScaledShape(Abs(scale)), Vector3::Scale(collider.center, scale));
    // Recorded so that the next sync finds the scale unchanged and does not send the shape twice.
    // The collider must be registered, or at() throws.
    tracked.at(collider.id.value).scale = scale;
}

// Pushes the body's present settings to its collider, which turns static when no body is attached.
// Joints follow, as they depend on which collider carries a body.
void PhysicsSystem::ApplyBody(Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    world.SetMotion(collider.id, body != nullptr ? body->Motion() : MotionType::Static);
    if (body != nullptr) {
        world.SetMass(collider.id, body->Mass());
        world.SetUseGravity(collider.id, body->UseGravity());
    }
    RefreshJointsOf(collider.GetGameObject());
}

void PhysicsSystem::AddJoint(CharacterJoint& joint) {
    // Refresh does nothing without a system, so this comes first. Keys only count up, which makes
    // key order the order of enabling.
    joint.system = this;
    joint.key = nextJointKey++;
    joints.emplace(joint.key, &joint);
    IndexJoint(joint);
    joint.Refresh();
}

void PhysicsSystem::RemoveJoint(CharacterJoint& joint) {
    // Drop reaches the world through joint.system, so the pointer is cleared last.
    joint.Drop();
    UnindexJoint(joint);
    joints.erase(joint.key);
    joint.system = nullptr;
}

void PhysicsSystem::IndexJoint(CharacterJoint& joint) {
    jointsByObject[&joint.GetGameObject()].push_back(joint.key);
    const Rigidbody* connected = joint.connectedBody.Get();
    joint.indexedConnected = connected != nullptr ? &connected->GetGameObject() : nullptr;
    // A joint connected to its own object is filed once, not twice under the same key.
    if (joint.indexedConnected != nullptr && joint.indexedConnected != &joint.GetGameObject()) {
        jointsByObject[joint.indexedConnected].push_back(joint.key);
    }
}

void PhysicsSystem::UnindexJoint(CharacterJoint& joint) {
    // Uses the recorded object instead of the reference, which may already read null. A null
    // record matches no entry, and a repeated object finds its key already gone.
    for (const GameObject* object :
         {static_cast<const GameObject*>(&joint.GetGameObject()), joint.indexedConnected}) {
        const auto found = jointsByObject.find(object);
        if (found == jointsByObject.end()) {
            continue;
        }
        std::erase(found->second, joint.key);
        if (found->second.empty()) {
            jointsByObject.erase(found);
        }
    }
    joint.indexedConnected = nullptr;
}

void PhysicsSystem::RefreshJointsOf(const GameObject& changed) {
    // A joint whose connected body is gone holds nothing (the body's end dropped it), so refreshing it
    // again would change nothing; the joints filed under the object are all that can change, taken in
    // the order they were enabled.
    const auto found = jointsByObject.find(&changed);
    if (found == jointsByObject.end()) {
        return;
    }
    // Works on a copy, so refreshing cannot disturb the loop. Sorting is needed because changing a
    // connected body files the key again at the end: {3, 7} becomes {7, 3} after joint 3 is
    // refiled, and is taken as {3, 7} again.
    std::vector<std::uint64_t> keys = found->second;
    std::sort(keys.begin(), keys.end());
    for (const std::uint64_t key : keys) {
        const auto joint = joints.find(key);
        // A filed joint may have been connected elsewhere or removed since, so both are checked
        // again.
        if (joint != joints.end() && joint->second->MayHold(changed)) {
            joint->second->Refresh();
        }
    }
}

void PhysicsSystem::WriteBackBodies() {
    for (const ColliderId id : world.MovedBodies()) {
        const auto found = tracked.find(id.value);
        if (found == tracked.end()) {
            continue;
        }
        Tracked& entry = found->second;
        const Pose body = world.GetPose(id);
        Transform& transform = entry.collider->GetTransform();
        // Heard by the watch like any move; the next sync sees it as ours and leaves the body be.
        transform.SetPositionAndRotation(body.position, body.rotation);
        // Read back from the transform rather than copied from the body, because Sync compares
        // against what the transform reports.
        entry.writtenTransform = PoseOf(transform);
        entry.writtenBody = body;
        entry.wroteTransform = true;
    }
}

// Null means the collider is no longer registered.
Collider* PhysicsSystem::Find(ColliderId id) const {
    const auto found = tracked.find(id.value);
    return found != tracked.end() ? found->second.collider : nullptr;
}

void PhysicsSystem::Notify(Collider& target, Collider& other, TriggerPhase phase) {
    // Listeners taken first: one may add or destroy components.
    std::vector<std::pair<Component*, ITriggerListener*>> listeners;
    const GameObject& object = target.GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        auto* listener = dynamic_cast<ITriggerListener*>(&component);
        // Inactive, disabled and dying components are left out when the list is taken, before any
        // callback runs.
        if (listener != nullptr && component.IsActiveAndEnabled() && !component.IsDestroying()) {
            listeners.emplace_back(&component, listener);
        }
    }
    for (const auto& [component, listener] : listeners) {
        if (phase == TriggerPhase::Enter) {
            RunCallback(*component, "OnTriggerEnter", [&] { listener->OnTriggerEnter(other); });
        } else {
            RunCallback(*component, "OnTriggerExit", [&] { listener->OnTriggerExit(other); });
        }
    }
}

}  // namespace engine
