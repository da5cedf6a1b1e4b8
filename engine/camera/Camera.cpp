/*
 * Maps points between world space, the viewport and pixels for one camera, and answers camera
 * lookups through CameraSystem. Going to the screen, a point is moved and turned into view space,
 * divided by its depth and the tangent of half the field of view, then scaled to 0..1 and to
 * pixels. The way back undoes these steps, with the depth supplied by the caller. Pixel sizes are
 * read from the target texture or the screen at each call, so results follow a resize.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Keeps the perspective divide finite for a point in the camera's own plane.
float SafeDepth(float z) {
    // The sign is kept so that a point just behind the camera stays mirrored: -1e-8 becomes -1e-6,
    // while exactly 0 counts as in front.
    constexpr float minimum = 1e-6f;
    if (std::fabs(z) >= minimum) return z;
    return z < 0.0f ? -minimum : minimum;
}

}  // namespace

std::vector<Camera*> Camera::AllCameras(const Services& services) {
    return services.Require<CameraSystem>().AllCameras();
}

Camera* Camera::Main(const Services& services) {
    return services.Require<CameraSystem>().MainCamera();
}

void Camera::Awake() {
    GetServices().Require<CameraSystem>().AddCamera(*this);
}

void Camera::SetFieldOfView(float degrees) {
    // At 180 degrees the half angle would reach 90, where the tangent has no finite value, and at
    // 0 the tangent would be zero, which the projection divides by.
    fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Negating the whole condition also rejects NaN, which fails both comparisons. The fields are
    // written only after the check, so a refused call leaves the old planes in place.
    if (!(nearPlane > 0.0f && farPlane > nearPlane)) {
        throw std::invalid_argument("Camera on '" + GetGameObject().Path() +
                                    "': clip planes need 0 < near < far, not " + std::to_string(nearPlane) +
                                    " and " + std::to_string(farPlane));
    }
    nearClipPlane = nearPlane;
    farClipPlane = farPlane;
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : GetServices().Require<CameraSystem>().Screen().width;
}

int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : GetServices().Require<CameraSystem>().Screen().height;
}

// Width over height: a 1080 x 1920 screen gives 0.5625. Without the casts, integer division would
// turn that into 0.
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::TanHalfFieldOfView() const {
    return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // The inverse of the camera's pose: the translation applies first and brings the camera to the
    // origin, then the inverse rotation turns the world about it. The object's scale plays no
    // part.
    return Matrix4x4::Rotate(transform.Rotation().Inverse()) * Matrix4x4::Translate(-transform.Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

// Only the divisor uses the guarded depth; the returned z is the true one. With a 90 degree field
// of view (tangent 1) and aspect 2, a view point (5, 0, 10) gives ndcX 5 / 20 = 0.25 and viewport
// x 0.625.
Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 view = GetTransform().Rotation().Inverse() * (worldPoint - GetTransform().Position());
    const float divisor = SafeDepth(view.z) * TanHalfFieldOfView();
    const float ndcX = view.x / (divisor * Aspect());
    const float ndcY = view.y / divisor;
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 viewport = WorldToViewportPoint(worldPoint);
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

// Multiplies back what WorldToViewportPoint divides by: ndcX 0.25 at tangent 1, aspect 2 and depth
// 10 gives view x 5.
Vector3 Camera::ViewPointAt(float ndcX, float ndcY, float depthAlongForward) const {
    const float tanHalf = TanHalfFieldOfView();
    return {ndcX * tanHalf * Aspect() * depthAlongForward, ndcY * tanHalf * depthAlongForward,
            depthAlongForward};
}

// At depth 0 every viewport point falls on the camera's own position, so z has to carry the wanted
// distance along the forward axis.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const Vector3 view =
        ViewPointAt(viewportPoint.x * 2.0f - 1.0f, viewportPoint.y * 2.0f - 1.0f, viewportPoint.z);
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint({screenPoint.x / static_cast<float>(PixelWidth()),
                                 screenPoint.y / static_cast<float>(PixelHeight()), screenPoint.z});
}

Ray Camera::ScreenPointToRay(Vector2 pixels) const {
    const float ndcX = pixels.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    const float ndcY = pixels.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    const Quaternion rotation = GetTransform().Rotation();
    // At depth 1 the view point doubles as the direction through the pixel. Scaled by the near
    // distance it lies on the near plane, so near 0.3 starts the ray 0.3 along the forward axis,
    // even for a pixel at the edge.
    const Vector3 throughPixel = ViewPointAt(ndcX, ndcY, 1.0f);
    return Ray(GetTransform().Position() + rotation * (throughPixel * nearClipPlane),
               rotation * throughPixel);
}

namespace {

// The near and far planes change together, since each bounds the other.
struct ClipPlanes {
    float near = 0.0f;
    float far = 0.0f;

    static void DescribeFields(FieldTable<ClipPlanes>& table) {
        table.Field("near", &ClipPlanes::near).Field("far", &ClipPlanes::far);
    }
    friend bool operator==(const ClipPlanes&, const ClipPlanes&) = default;
};

}  // namespace

void Camera::DescribeFields(FieldTable<Camera>& table) {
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
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor);
}

}  // namespace engine
