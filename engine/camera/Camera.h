#pragma once

// A view into the scene: lens, clip planes, which layers it draws, its draw order, and the mapping
// between world points and pixels (from the bottom-left corner of the screen, or of its target
// texture). View space looks down the object's +Z. The camera system lists cameras in creation order;
// the main camera is the first enabled one on an object tagged "MainCamera".

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/camera/RenderTexture.h"
#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Services;

class Camera : public Component {
public:
    static void DescribeFields(FieldTable<Camera>& table);

    static constexpr std::string_view mainCameraTag = "MainCamera";

    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> AllCameras(const Services& services);
    // Null when there is none.
    static Camera* Main(const Services& services);

    // Vertical, in degrees, kept within [1, 179].
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return nearClipPlane; }
    float FarClipPlane() const { return farClipPlane; }
    // 0 < near < far, else std::invalid_argument.
    void SetClipPlanes(float nearPlane, float farPlane);
    // One bit per layer; all layers by default.
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
    // Cameras draw from the lowest depth up.
    float Depth() const { return depth; }
    void SetDepth(float order) { depth = order; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }
    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture = std::move(texture); }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // x, y in pixels, z the depth along the camera's forward axis in world units. A point behind the
    // camera (negative z) comes out mirrored through the screen centre, as the projection gives it.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // (0, 0) bottom-left to (1, 1) top-right; z as above.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    // The world point at that pixel and z depth.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    // From the near plane through the pixel.
    Ray ScreenPointToRay(Vector2 pixels) const;

protected:
    void Awake() override;

private:
    float TanHalfFieldOfView() const;
    // The point in view space seen at normalized device x, y (each -1..1) at depth z.
    Vector3 ViewPointAt(float ndcX, float ndcY, float depth) const;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;
};

}  // namespace engine
