#pragma once

// The position, rotation and scale of a game object, local to its parent, with the world values and
// matrices cached behind a dirty flag (registry queries read world positions constantly). The
// hierarchy itself (parent, children) belongs to the game object; these are views of it.

#include <cstddef>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class ITransformWatcher;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner; }

    // Inline while the world values are current: the registry's passes read positions constantly.
    Vector3 Position() const { return worldDirty ? DirtyPosition() : localToWorld.GetPosition(); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // Degrees, each in [0, 360), applied Z, then X, then Y.
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew a rotated, unevenly scaled parent gives.
    Vector3 LossyScale() const;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }

    // Turns forward towards the point, up as close to worldUp as it can; nothing when at the point.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) {
        LookAt(target.Position(), worldUp);
    }
    // Turns about an axis of its own space.
    void Rotate(Vector3 axis, float degrees);
    // Turns by Euler degrees in its own space.
    void Rotate(Vector3 eulerDegrees);

    Transform* Parent() const;
    // worldPositionStays keeps the world pose (the local values change); otherwise the local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    // A direct child by name, or a path of names ("Body/Detector"); null when there is none.
    Transform* Find(std::string_view path) const;

    Vector3 TransformPoint(Vector3 localPoint) const {
        return LocalToWorldMatrix().MultiplyPoint3x4(localPoint);
    }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const {
        return WorldToLocalMatrix().MultiplyPoint3x4(worldPoint);
    }
    // Rotation only: a direction keeps its length.
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Rotation().Inverse() * worldDirection;
    }
    // Rotation and scale: a vector scales with the object.
    Vector3 TransformVector(Vector3 localVector) const {
        return LocalToWorldMatrix().MultiplyVector(localVector);
    }

    const Matrix4x4& LocalToWorldMatrix() const;
    // Zero when the object has a zero scale.
    const Matrix4x4& WorldToLocalMatrix() const;

    // One watcher at a time (null to stop); throws std::logic_error when another one watches already.
    void SetWatcher(ITransformWatcher* newWatcher);
    ITransformWatcher* Watcher() const { return watcher; }

private:
    friend class GameObject;

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    WorldPose CaptureWorldPose() const;
    // Sets the local values that give this world pose under the current parent.
    void RestoreWorldPose(const WorldPose& pose);

    // Invariant: a dirty transform's descendants are all dirty, so marking stops at the first dirty one.
    void MarkWorldDirty();
    void RecomputeWorld() const;
    Vector3 DirtyPosition() const;

    GameObject& owner;
    ITransformWatcher* watcher = nullptr;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one;

    mutable Matrix4x4 localToWorld = Matrix4x4::identity;
    mutable Matrix4x4 worldToLocal = Matrix4x4::identity;
    mutable Quaternion worldRotation;
    mutable Vector3 lossyScale = Vector3::one;
    mutable bool worldDirty = true;
    mutable bool inverseDirty = true;
};

}  // namespace engine
