#pragma once

// A path through waypoints given in the object's own space: straight segments or a smooth curve
// through every waypoint, open or closed into a loop. Positions along it can be counted in any of the
// path units; positions past the ends are clamped, or wrapped on a looped path.

#include <cstddef>
#include <vector>

#include "engine/camera/CameraTypes.h"
#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class DollyPath : public Component {
public:
    static void DescribeFields(FieldTable<DollyPath>& table);

    DollyPath() = default;
    explicit DollyPath(std::vector<Vector3> localWaypoints, bool looped = false, bool smooth = true);

    const std::vector<Vector3>& Waypoints() const { return waypoints; }
    void SetWaypoints(std::vector<Vector3> localWaypoints);
    bool Looped() const { return looped; }
    void SetLooped(bool loop);
    // Smooth paths pass through every waypoint on a curve; others run straight between them.
    bool Smooth() const { return smooth; }
    void SetSmooth(bool curved);

    // Segments between waypoints: one fewer than the waypoints, as many when looped; 0 below two.
    std::size_t SegmentCount() const;
    // World length, measured along the curve.
    float Length() const;
    // The end of the path in the given units (its start is 0).
    float MaxPosition(PathUnits units) const;
    // Clamped to [0, max], or wrapped into [0, max) on a looped path.
    float Standardize(float position, PathUnits units) const;
    float ToPathUnits(float position, PathUnits units) const;
    float FromPathUnits(float pathUnits, PathUnits units) const;

    Vector3 EvaluatePosition(float position, PathUnits units) const;
    // A unit vector along the path's direction of travel; the object's forward where there is none.
    Vector3 EvaluateTangent(float position, PathUnits units) const;
    // Facing along the tangent, up as close to the object's up as it can be.
    PathPose EvaluatePose(float position, PathUnits units) const;

private:
    static constexpr int samplesPerSegment = 20;

    std::size_t WaypointIndex(long index) const;
    Vector3 LocalPoint(float pathUnits) const;
    Vector3 LocalDerivative(float pathUnits) const;
    // Cumulative world distance at each sample; rebuilt when the path or its transform changed.
    const std::vector<float>& Distances() const;
    void MarkChanged() { distancesStale = true; }

    std::vector<Vector3> waypoints;
    bool looped = false;
    bool smooth = true;
    mutable std::vector<float> distances;
    mutable Matrix4x4 distancesTransform;
    mutable bool distancesStale = true;
};

}  // namespace engine
