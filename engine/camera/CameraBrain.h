#pragma once

// Put beside a camera (the main one): after late update it shows the live virtual camera, placing the
// camera at its state and giving it its field of view, blending by `defaultBlend` when the live camera
// changes. With no virtual camera enabled it leaves the camera where it is.

#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class VirtualCameraBase;

class CameraBrain : public Component {
public:
    static void DescribeFields(FieldTable<CameraBrain>& table);

    const CameraBlend& DefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) { defaultBlend = blend; }

    // The virtual camera shown at the last rig update; null before the first or when none was enabled.
    VirtualCameraBase* LiveCamera() const { return blender.Current(); }
    bool IsBlending() const { return blender.IsBlending(); }

protected:
    void Awake() override;

private:
    friend class CameraSystem;

    void UpdateCamera();

    CameraBlend defaultBlend;
    CameraBlender blender;
};

}  // namespace engine
