#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/CallbackFailure.h"
#include "engine/core/GameObject.h"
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

bool Same(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

// A collider has an id only while the world's physics holds it.
bool HoldsAnotherCollider(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* collider = dynamic_cast<const Collider*>(&object.GetComponentAt(i));
        if (collider != nullptr && collider->Id().IsValid()) {
            return true;
        }
    }
    return false;
}

}  // namespace

PhysicsSystem::PhysicsSystem(Services& services) : services(services) {
    appliedMatrix = services.GetLayers().Collisions();
    world.SetLayerCollisionMatrix(appliedMatrix);
}

PhysicsSystem& PhysicsSystem::Of(const Component& component) {
    return component.GetServices().Require<PhysicsSystem>();
}

bool PhysicsSystem::Raycast(const Ray& ray, ColliderHit& hit, float maxDistance, LayerMask mask) {
    Prepare();
    const std::optional<RaycastHit> found = world.Raycast(ray, maxDistance, mask);
    if (!found) {
        return false;
    }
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
    const std::vector<std::uint32_t> due = std::exchange(moved, {});
    for (const std::uint32_t id : due) {
        const auto found = tracked.find(id);
        if (found != tracked.end() && found->second.queued) {
            found->second.queued = false;
            Sync(found->second);
        }
    }
}

void PhysicsSystem::Sync(Tracked& entry) {
    Collider& collider = *entry.collider;
    const Transform& transform = collider.GetTransform();
    // Reading the world matrix re-arms the watch, so the next change is heard.
    transform.LocalToWorldMatrix();
    if (!(transform.LossyScale() == entry.scale)) {
        RefreshShape(collider);
    }
    const int layer = collider.GetGameObject().Layer();
    if (layer != entry.layer) {
        world.SetLayer(collider.id, layer);
        entry.layer = layer;
    }
    const Pose pose = PoseOf(transform);
    const bool movedByUs = entry.wroteTransform && Same(pose, entry.writtenTransform);
    if (!movedByUs || world.Motion(collider.id) != MotionType::Dynamic) {
        world.SetPose(collider.id, pose);
        entry.wroteTransform = false;
    }
}

void PhysicsSystem::OnTransformChanged(Transform& transform) {
    const GameObject& object = transform.GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(&object.GetComponentAt(i));
        if (collider != nullptr && collider->system == this) {
            Queue(tracked.at(collider->id.value), collider->id.value);
        }
    }
}

void PhysicsSystem::Queue(Tracked& entry, std::uint32_t id) {
    if (!entry.queued) {
        entry.queued = true;
        moved.push_back(id);
    }
}

void PhysicsSystem::Prepare() {
    const LayerCollisionMatrix& matrix = services.GetLayers().Collisions();
    if (matrix != appliedMatrix) {
        appliedMatrix = matrix;
        world.SetLayerCollisionMatrix(matrix);
    }
    SyncTransforms();
}

void PhysicsSystem::OnFixedStep(float fixedDeltaTime) {
    Prepare();
    world.Step(fixedDeltaTime);
    WriteBackBodies();
}

void PhysicsSystem::OnAfterFixedStep() {
    for (const TriggerEvent& event : world.TakeTriggerEvents()) {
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
    desc.center = Vector3::Scale(collider.center, scale);
    desc.pose = PoseOf(transform);
    desc.layer = collider.GetGameObject().Layer();
    desc.isTrigger = collider.isTrigger;
    desc.owner = &collider;
    if (const Rigidbody* body = collider.AttachedRigidbody()) {
        desc.motion = body->Motion();
        desc.mass = body->Mass();
        desc.useGravity = body->UseGravity();
    }
    collider.id = world.CreateCollider(desc);
    collider.system = this;
    tracked.emplace(collider.id.value, Tracked{&collider, scale, desc.layer, {}, {}, false, false});
    collider.GetTransform().SetWatcher(this);
    // Read, so the first change after this is heard.
    transform.LocalToWorldMatrix();
    RefreshJointsOf(collider.GetGameObject());
}

void PhysicsSystem::Unregister(Collider& collider) {
    world.DestroyCollider(collider.id);
    if (tracked.at(collider.id.value).queued) {
        std::erase(moved, collider.id.value);
    }
    tracked.erase(collider.id.value);
    collider.id = {};
    collider.system = nullptr;
    if (!HoldsAnotherCollider(collider.GetGameObject())) {
        collider.GetTransform().SetWatcher(nullptr);
    }
    RefreshJointsOf(collider.GetGameObject());
}

void PhysicsSystem::RefreshShape(Collider& collider) {
    const Vector3 scale = collider.GetTransform().LossyScale();
    world.SetShape(collider.id, collider.ScaledShape(Abs(scale)), Vector3::Scale(collider.center, scale));
    tracked.at(collider.id.value).scale = scale;
}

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
    joint.system = this;
    joint.key = nextJointKey++;
    joints.emplace(joint.key, &joint);
    joint.Refresh();
}

void PhysicsSystem::RemoveJoint(CharacterJoint& joint) {
    joint.Drop();
    joints.erase(joint.key);
    joint.system = nullptr;
}

void PhysicsSystem::RefreshJointsOf(const GameObject& changed) {
    for (auto& [key, joint] : joints) {
        if (joint->MayHold(changed)) {
            joint->Refresh();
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
        entry.writtenTransform = PoseOf(transform);
        entry.writtenBody = body;
        entry.wroteTransform = true;
    }
}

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
