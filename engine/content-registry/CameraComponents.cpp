/*
 * Registers the camera components under their content names, each with a function that fills its
 * field table. The fields go through getters and setters, so a value from content passes the same
 * checks as one set in code. Enumerations and plain records used as field values are described by
 * the overloads in CameraContentNames.h. The clip planes have a record of their own here, because
 * the camera takes both in one call.
 */
#include "engine/content-registry/CameraComponents.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/content-registry/CameraContentNames.h"
#include "engine/content-registry/RenderTextureFields.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/LayerMask.h"

namespace engine {
namespace {

// The near and far planes change together, since each bounds the other.
struct ClipPlanes {
    // The zeros are only what a freshly made record holds; the camera's getter fills both planes
    // from its current values.
    float near = 0.0f;
    float far = 0.0f;

    // Makes the pair a nested object in content, with "near" and "far" inside "clipPlanes".
    static void DescribeFields(FieldTable<ClipPlanes>& table) {
        table.Field("near", &ClipPlanes::near).Field("far", &ClipPlanes::far);
    }
    // Compares both floats exactly, with no tolerance.
    friend bool operator==(const ClipPlanes&, const ClipPlanes&) = default;
};

void DescribeCamera(FieldTable<Camera>& table) {
    // Clip planes are one property because two would have to be set in turn: going from 0.3 and
    // 100 to 200 and 500, near first, would put near at 200 while far is still 100. The culling
    // mask is wrapped in a LayerMask, so that the table sees a mask and not a bare number, and
    // unwrapped to its bits for the camera. The target texture goes through free functions, as its
    // field is a path.
    table.Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property(
            "clipPlanes",
            [](const Camera& camera) {
                return ClipPlanes{camera.NearClipPlane(), camera.FarClipPlane()};
            },
            [](Camera& camera, ClipPlanes planes) { camera.SetClipPlanes(planes.near, planes.far); })
        .Property(
            "cullingMask", [](const Camera& camera) { return LayerMask{camera.CullingMask()}; },
            [](Camera& camera, LayerMask mask) { camera.SetCullingMask(mask.bits); })
        .Property("depth", &Camera::Depth, &Camera::SetDepth)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("targetTexture", &TargetTexturePathOf, &SetTargetTexturePath);
}

// The priority accessors belong to the base class, and their row has the same name as the one in
// VirtualCameraBase::DescribeFields, so a rename has to reach both. The path fields and the follow
// offset are listed whatever "body" says; the table does not tie them to it.
void DescribeVirtualCamera(FieldTable<VirtualCamera>& table) {
    table.Property("priority", &VirtualCameraBase::Priority, &VirtualCameraBase::SetPriority)
        .Property("follow", &VirtualCamera::Follow, &VirtualCamera::SetFollow)
        .Property("lookAt", &VirtualCamera::LookAt, &VirtualCamera::SetLookAt)
        .Property("body", &VirtualCamera::Body, &VirtualCamera::SetBody)
        .Property("followOffset", &VirtualCamera::FollowOffset, &VirtualCamera::SetFollowOffset)
        .Property("binding", &VirtualCamera::Binding, &VirtualCamera::SetBinding)
        .Property("path", &VirtualCamera::Path, &VirtualCamera::SetPath)
        .Property("pathPosition", &VirtualCamera::PathPosition, &VirtualCamera::SetPathPosition)
        .Property("positionUnits", &VirtualCamera::PositionUnits, &VirtualCamera::SetPositionUnits)
        .Property("pathOffset", &VirtualCamera::PathOffset, &VirtualCamera::SetPathOffset)
        .Property("aim", &VirtualCamera::Aim, &VirtualCamera::SetAim)
        .Property("fieldOfView", &VirtualCamera::FieldOfView, &VirtualCamera::SetFieldOfView);
}

// Starts with the same priority row as a plain virtual camera, since both compete by it. The
// fields of a single instruction are described in CameraContentNames.h.
void DescribeStateDrivenCamera(FieldTable<StateDrivenCamera>& table) {
    table.Property("priority", &VirtualCameraBase::Priority, &VirtualCameraBase::SetPriority)
        .Property("animatedTarget", &StateDrivenCamera::AnimatedTarget, &StateDrivenCamera::SetAnimatedTarget)
        .Property("instructions", &StateDrivenCamera::Instructions, &StateDrivenCamera::SetInstructions)
        .Property("defaultBlend", &StateDrivenCamera::DefaultBlend, &StateDrivenCamera::SetDefaultBlend);
}

}  // namespace

// The strings here are what content files write: changing one breaks the files that use it, while
// the C++ names behind them can change freely.
void RegisterCameraComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera", &DescribeCamera);
    registry.Register<VirtualCamera>("VirtualCamera", &DescribeVirtualCamera);
    registry.Register<StateDrivenCamera>("StateDrivenCamera", &DescribeStateDrivenCamera);
    // This blend belongs to the brain and is separate from the state-driven camera's field of the
    // same name.
    registry.Register<CameraBrain>("CameraBrain", [](FieldTable<CameraBrain>& table) {
        table.Property("defaultBlend", &CameraBrain::DefaultBlend, &CameraBrain::SetDefaultBlend);
    });
    registry.Register<DollyPath>("DollyPath", [](FieldTable<DollyPath>& table) {
        table.Property("waypoints", &DollyPath::Waypoints, &DollyPath::SetWaypoints)
            .Property("looped", &DollyPath::Looped, &DollyPath::SetLooped)
            .Property("smooth", &DollyPath::Smooth, &DollyPath::SetSmooth);
    });
    // A position means little alone: "positionUnits" says how the number is measured along the
    // path.
    registry.Register<DollyCart>("DollyCart", [](FieldTable<DollyCart>& table) {
        table.Property("path", &DollyCart::Path, &DollyCart::SetPath)
            .Property("positionUnits", &DollyCart::PositionUnits, &DollyCart::SetPositionUnits)
            .Property("position", &DollyCart::Position, &DollyCart::SetPosition)
            .Property("speed", &DollyCart::Speed, &DollyCart::SetSpeed);
    });
    // Unlike a cart, a follower has no units field; its place is given as "distance".
    registry.Register<PathFollower>("PathFollower", [](FieldTable<PathFollower>& table) {
        table.Property("path", &PathFollower::Path, &PathFollower::SetPath)
            .Property("followSpeed", &PathFollower::FollowSpeed, &PathFollower::SetFollowSpeed)
            .Property("wrapMode", &PathFollower::WrapMode, &PathFollower::SetWrapMode)
            .Property("applyRotation", &PathFollower::ApplyRotation, &PathFollower::SetApplyRotation)
            .Property("distance", &PathFollower::Distance, &PathFollower::SetDistance);
    });
    // The whole definition is one property, so content nests its eight fields under "definition"
    // and the setter receives them together.
    registry.Register<ImpulseSource>("ImpulseSource", [](FieldTable<ImpulseSource>& table) {
        table.Property("definition", &ImpulseSource::Definition, &ImpulseSource::SetDefinition);
    });
    // No field names a camera: VirtualCameraBase::UpdateState looks for listeners on the camera's
    // own object.
    registry.Register<ImpulseListener>("ImpulseListener", [](FieldTable<ImpulseListener>& table) {
        table.Property("gain", &ImpulseListener::Gain, &ImpulseListener::SetGain);
    });
}

}  // namespace engine
