#pragma once

// A virtual camera that places itself each rig update: its body decides the position (stay, follow a
// target at an offset, or sit on a dolly path) and its aim the rotation (stay, look at a target, or
// turn like the follow target). It writes that pose to its own transform, so code reading the virtual
// camera's transform sees where it stands; the lens field of view goes to the real camera.

#include <optional>

#include "engine/camera/CameraTypes.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class CameraBody { DoNothing, FollowTarget, TrackedDolly };

inline std::span<const EnumName<CameraBody>> DescribeEnum(CameraBody) {
    static constexpr EnumName<CameraBody> names[] = {{"DoNothing", CameraBody::DoNothing},
                                                     {"FollowTarget", CameraBody::FollowTarget},
                                                     {"TrackedDolly", CameraBody::TrackedDolly}};
    return names;
}

enum class CameraAim { DoNothing, LookAtTarget, SameAsFollowTarget };

inline std::span<const EnumName<CameraAim>> DescribeEnum(CameraAim) {
    static constexpr EnumName<CameraAim> names[] = {{"DoNothing", CameraAim::DoNothing},
                                                    {"LookAtTarget", CameraAim::LookAtTarget},
                                                    {"SameAsFollowTarget", CameraAim::SameAsFollowTarget}};
    return names;
}

// How a follow offset is read: in world axes, or in the follow target's own axes.
enum class FollowBinding { WorldSpace, TargetLocal };

inline std::span<const EnumName<FollowBinding>> DescribeEnum(FollowBinding) {
    static constexpr EnumName<FollowBinding> names[] = {{"WorldSpace", FollowBinding::WorldSpace},
                                                        {"TargetLocal", FollowBinding::TargetLocal}};
    return names;
}

class VirtualCamera : public VirtualCameraBase {
public:
    static void DescribeFields(FieldTable<VirtualCamera>& table);

    Transform* Follow() const;
    // Null clears it.
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    CameraBody Body() const { return body; }
    void SetBody(CameraBody value) { body = value; }
    Vector3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(Vector3 offset) { followOffset = offset; }
    FollowBinding Binding() const { return binding; }
    void SetBinding(FollowBinding value) { binding = value; }

    DollyPath* Path() const { return path.Get(); }
    void SetPath(DollyPath* dollyPath) { path = Ref<DollyPath>(dollyPath); }
    float PathPosition() const { return pathPosition; }
    void SetPathPosition(float position) { pathPosition = position; }
    PathUnits PositionUnits() const { return positionUnits; }
    void SetPositionUnits(PathUnits units) { positionUnits = units; }
    // In the path's frame at the camera's position: x right, y up, z along the path.
    Vector3 PathOffset() const { return pathOffset; }
    void SetPathOffset(Vector3 offset) { pathOffset = offset; }

    CameraAim Aim() const { return aim; }
    void SetAim(CameraAim value) { aim = value; }

    float FieldOfView() const { return fieldOfView; }
    // Degrees, kept within [1, 179].
    void SetFieldOfView(float degrees);

protected:
    CameraState CalculateState(float deltaTime) override;

private:
    // Nothing where the body or aim leaves the transform as it is.
    std::optional<Vector3> BodyPosition() const;
    std::optional<Quaternion> AimRotation(Vector3 position) const;

    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    CameraBody body = CameraBody::DoNothing;
    Vector3 followOffset;
    FollowBinding binding = FollowBinding::WorldSpace;
    Ref<DollyPath> path;
    float pathPosition = 0.0f;
    PathUnits positionUnits = PathUnits::Distance;
    Vector3 pathOffset;
    CameraAim aim = CameraAim::DoNothing;
    float fieldOfView = 60.0f;
};

}  // namespace engine
