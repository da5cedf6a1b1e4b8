#pragma once

// The small value types of cameras and the rig: screen size, blends, path units and poses, impulses.

#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The pixel size of the display the cameras draw to; the viewer sets the window's, headless runs keep
// the portrait default that the UI is laid out for.
struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

// How the view passes from one virtual camera to the next: at once, or linearly over `seconds`.
enum class CameraBlendStyle { Cut, Linear };

inline std::span<const EnumName<CameraBlendStyle>> DescribeEnum(CameraBlendStyle) {
    static constexpr EnumName<CameraBlendStyle> names[] = {{"Cut", CameraBlendStyle::Cut},
                                                           {"Linear", CameraBlendStyle::Linear}};
    return names;
}

struct CameraBlend {
    static void DescribeFields(FieldTable<CameraBlend>& table);

    CameraBlendStyle style = CameraBlendStyle::Cut;
    float seconds = 0.0f;

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(seconds > 0.0f); }
};

// How a position along a path is counted: waypoint index (1 per segment), world distance, or 0..1 of
// the whole length.
enum class PathUnits { PathUnits, Distance, Normalized };

inline std::span<const EnumName<PathUnits>> DescribeEnum(PathUnits) {
    static constexpr EnumName<PathUnits> names[] = {{"PathUnits", PathUnits::PathUnits},
                                                    {"Distance", PathUnits::Distance},
                                                    {"Normalized", PathUnits::Normalized}};
    return names;
}

// A point on a path and the rotation that faces along it.
struct PathPose {
    Vector3 position;
    Quaternion rotation;
};

// What the impulses under way do to one listener at one moment: a position offset and a turn.
struct ImpulseSignal {
    Vector3 position;
    Quaternion rotation;
};

// The shake one impulse gives, at force 1: a sine of `frequency` along `direction` (and a pitch and
// roll wobble) that holds full strength for `sustainTime`, then fades to exactly zero over `decayTime`.
// Listeners farther than `impactRadius` from where it was generated feel less of it, none beyond the
// radius plus `dissipationDistance`.
struct ImpulseDefinition {
    static void DescribeFields(FieldTable<ImpulseDefinition>& table);

    float amplitude = 0.2f;
    float rotationAmplitudeDegrees = 1.0f;
    float frequency = 10.0f;
    Vector3 direction = Vector3::down;
    float sustainTime = 0.05f;
    float decayTime = 0.3f;
    float impactRadius = Mathf::Infinity;
    float dissipationDistance = 100.0f;

    float Duration() const { return sustainTime + decayTime; }
};

}  // namespace engine
