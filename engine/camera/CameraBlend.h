#pragma once

// How the view passes from one virtual camera to the next: at once, or linearly over `seconds`.

namespace engine {

enum class CameraBlendStyle { Cut, Linear };

struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::Cut;
    float seconds = 0.0f;

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(seconds > 0.0f); }
};

}  // namespace engine
