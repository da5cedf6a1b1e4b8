/*
 * Stores local pose values and derives the world ones on demand. Setters write a local value and
 * mark the subtree dirty; a later read recomputes through the parent chain and caches the result.
 * World setters first convert into the parent's space and then go through the local setters, so
 * the marking and the watcher call happen in one place. The parent and children are read from the
 * owning game object each time.
 */
#include "engine/core/Transform.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ITransformWatcher.h"

namespace engine {

namespace {

// A zero divisor has no usable ratio, so the caller's fallback is returned.
float SafeRatio(float value, float divisor, float fallback) {
    return divisor == 0.0f ? fallback : value / divisor;
}

}  // namespace

// Roots, the common case, skip the matrices.
Vector3 Transform::DirtyPosition() const {
    if (!owner.Parent()) return localPosition;
    return LocalToWorldMatrix().GetPosition();
}

Quaternion Transform::Rotation() const {
    if (!owner.Parent()) return localRotation;
    if (worldDirty) RecomputeWorld();
    return worldRotation;
}

Vector3 Transform::LossyScale() const {
    if (!owner.Parent()) return localScale;
    if (worldDirty) RecomputeWorld();
    return lossyScale;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (worldDirty) RecomputeWorld();
    return localToWorld;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    if (worldDirty) RecomputeWorld();
    // The inverse has its own flag, so it is computed only when asked for and at most once per
    // recomputation of the world matrix.
    if (inverseDirty) {
        worldToLocal = localToWorld.Inverse();
        inverseDirty = false;
    }
    return worldToLocal;
}

// Asking the parent for its matrix cleans the parent first, so a clean transform has clean
// ancestors, as MarkWorldDirty relies on. Scales multiply per axis: a parent at 3 and a local 2
// give 6. Being const, this writes mutable caches, so even plain reads can modify the object.
void Transform::RecomputeWorld() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    if (const Transform* parent = Parent()) {
        localToWorld = parent->LocalToWorldMatrix() * local;
        worldRotation = (parent->Rotation() * localRotation).Normalized();
        lossyScale = Vector3::Scale(parent->LossyScale(), localScale);
    } else {
        localToWorld = local;
        worldRotation = localRotation;
        lossyScale = localScale;
    }
    worldDirty = false;
    inverseDirty = true;
}

void Transform::MarkWorldDirty() {
    // The watcher hears only the change from clean to dirty; further moves stay silent until
    // something recomputes the world values. On a root, Position, Rotation and LossyScale return
    // local values without clearing the flag, while the matrix getters do clear it.
    if (worldDirty) return;
    worldDirty = true;
    inverseDirty = true;
    if (watcher) watcher->OnTransformChanged(*this);
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) owner.GetChild(i).GetTransform().MarkWorldDirty();
}

void Transform::SetWatcher(ITransformWatcher* newWatcher) {
    if (watcher && newWatcher && watcher != newWatcher) {
        throw std::logic_error("Transform::SetWatcher: '" + owner.Path() +
                               "' is watched by another system already");
    }
    watcher = newWatcher;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one, in that order.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation.Normalized();
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkWorldDirty();
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - Position();
    // At the target itself there is no direction to face, so the rotation stays as it is.
    if (direction.Normalized() == Vector3::zero) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 axis, float degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation * Quaternion::AngleAxis(degrees, axis));
}

void Transform::Rotate(Vector3 eulerDegrees) {
    SetLocalRotation(localRotation * Quaternion::Euler(eulerDegrees));
}

Transform* Transform::Parent() const {
    GameObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner.SetParent(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::ChildCount() const {
    return owner.ChildCount();
}

Transform& Transform::GetChild(std::size_t index) const {
    return owner.GetChild(index).GetTransform();
}

// Each pass takes one name: "Body/Detector" looks for "Body", then for "Detector" below it. The
// first child with a matching name wins and there is no backtracking, so a second "Body" is not
// tried. A trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    Transform* found = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (std::size_t i = 0; i < current->ChildCount() && !found; ++i) {
            if (current->GetChild(i).GetGameObject().Name() == name) found = &current->GetChild(i);
        }
        if (!found) return nullptr;
        current = found;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

Transform::WorldPose Transform::CaptureWorldPose() const {
    return {Position(), Rotation(), LossyScale()};
}

void Transform::RestoreWorldPose(const WorldPose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    const Transform* parent = Parent();
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one;
    // A world scale of 6 under a parent scale of 2 gives a local 3; on an axis where the parent's
    // scale is 0, the current local scale is kept.
    SetLocalScale({SafeRatio(pose.scale.x, parentScale.x, localScale.x),
                   SafeRatio(pose.scale.y, parentScale.y, localScale.y),
                   SafeRatio(pose.scale.z, parentScale.z, localScale.z)});
}

}  // namespace engine
