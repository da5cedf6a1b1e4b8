#pragma once

// Moves any object along a dolly path at `followSpeed` world units per second (scaled time), by
// distance. At the end it stops (Clamp), starts over (Loop) or turns back (PingPong); it faces along
// its direction of travel unless told to leave the rotation alone.

#include "engine/camera/DollyPath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

enum class FollowWrapMode { Clamp, Loop, PingPong };

inline std::span<const EnumName<FollowWrapMode>> DescribeEnum(FollowWrapMode) {
    static constexpr EnumName<FollowWrapMode> names[] = {{"Clamp", FollowWrapMode::Clamp},
                                                         {"Loop", FollowWrapMode::Loop},
                                                         {"PingPong", FollowWrapMode::PingPong}};
    return names;
}

class PathFollower : public Component {
public:
    static void DescribeFields(FieldTable<PathFollower>& table);

    PathFollower();

    DollyPath* Path() const { return path.Get(); }
    void SetPath(DollyPath* newPath);
    float FollowSpeed() const { return followSpeed; }
    void SetFollowSpeed(float unitsPerSecond) { followSpeed = unitsPerSecond; }
    FollowWrapMode WrapMode() const { return wrapMode; }
    void SetWrapMode(FollowWrapMode mode) { wrapMode = mode; }
    bool ApplyRotation() const { return applyRotation; }
    void SetApplyRotation(bool apply) { applyRotation = apply; }

    // World distance from the path's start; applied to the object at once.
    float Distance() const { return distance; }
    void SetDistance(float value);
    // 0..1 of the path's length.
    float Percent() const;
    void SetPercent(float value);
    // False while a ping-pong runs back towards the start.
    bool MovingForward() const { return forward; }

protected:
    void Update() override;

private:
    void Advance(float step, float length);
    void Place();

    Ref<DollyPath> path;
    float followSpeed = 0.0f;
    FollowWrapMode wrapMode = FollowWrapMode::Clamp;
    bool applyRotation = true;
    float distance = 0.0f;
    bool forward = true;
};

}  // namespace engine
