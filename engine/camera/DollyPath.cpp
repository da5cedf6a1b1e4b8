/*
 * Evaluates a path through local waypoints, straight or curved, at a position given in any of the
 * path units. A query brings the position into range and converts it to waypoint units, whose
 * whole part picks the segment and whose remainder is the place within it. The point or derivative
 * is then worked out in local space and transformed to the world. Distances rest on a table of
 * sampled world lengths, rebuilt on demand when it is stale or the transform has changed.
 */
#include "engine/camera/DollyPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

DollyPath::DollyPath(std::vector<Vector3> localWaypoints, bool looped, bool smooth)
    : waypoints(std::move(localWaypoints)), looped(looped), smooth(smooth) {}

void DollyPath::SetWaypoints(std::vector<Vector3> localWaypoints) {
    waypoints = std::move(localWaypoints);
    MarkChanged();
}

void DollyPath::SetLooped(bool loop) {
    looped = loop;
    MarkChanged();
}

void DollyPath::SetSmooth(bool curved) {
    smooth = curved;
    MarkChanged();
}

// Looping adds the segment from the last waypoint back to the first: 4 waypoints make 4 segments
// looped and 3 open.
std::size_t DollyPath::SegmentCount() const {
    if (waypoints.size() < 2) return 0;
    return looped ? waypoints.size() : waypoints.size() - 1;
}

// Needs at least one waypoint, since the looped case divides by the count. With 4 waypoints
// looped, -1 gives 3 and 5 gives 1; the added count is needed because % keeps the sign of a
// negative index. On an open path an index past an end repeats the end waypoint, which supplies
// the curve's missing neighbours.
std::size_t DollyPath::WaypointIndex(long index) const {
    const long count = static_cast<long>(waypoints.size());
    if (looped) return static_cast<std::size_t>(((index % count) + count) % count);
    return static_cast<std::size_t>(std::clamp(index, 0L, count - 1));
}

Vector3 DollyPath::LocalPoint(float pathUnits) const {
    if (waypoints.empty()) return Vector3::zero;
    const std::size_t segments = SegmentCount();
    if (segments == 0) return waypoints.front();
    const float u = Mathf::Clamp(pathUnits, 0.0f, static_cast<float>(segments));
    // At the very end u equals the segment count, so the last segment is kept and t becomes 1:
    // with 3 segments, u = 3 gives segment 2 and t = 1.
    const long segment = std::min(static_cast<long>(u), static_cast<long>(segments) - 1);
    const float t = u - static_cast<float>(segment);
    const Vector3 p1 = waypoints[WaypointIndex(segment)];
    const Vector3 p2 = waypoints[WaypointIndex(segment + 1)];
    if (!smooth) return Vector3::LerpUnclamped(p1, p2, t);
    const Vector3 p0 = waypoints[WaypointIndex(segment - 1)];
    const Vector3 p3 = waypoints[WaypointIndex(segment + 2)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    // A uniform Catmull-Rom curve: t = 0 gives p1 and t = 1 gives p2, so it passes through the
    // waypoints, while p0 and p3 only shape the bend.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// The derivative of LocalPoint per path unit, with the same choice of segment; a change to either
// formula has to be carried over to the other. Its length varies with the waypoint spacing, so
// callers normalize it.
Vector3 DollyPath::LocalDerivative(float pathUnits) const {
    const std::size_t segments = SegmentCount();
    if (segments == 0) return Vector3::zero;
    const float u = Mathf::Clamp(pathUnits, 0.0f, static_cast<float>(segments));
    const long segment = std::min(static_cast<long>(u), static_cast<long>(segments) - 1);
    const float t = u - static_cast<float>(segment);
    const Vector3 p1 = waypoints[WaypointIndex(segment)];
    const Vector3 p2 = waypoints[WaypointIndex(segment + 1)];
    if (!smooth) return p2 - p1;
    const Vector3 p0 = waypoints[WaypointIndex(segment - 1)];
    const Vector3 p3 = waypoints[WaypointIndex(segment + 2)];
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
           0.5f;
}

// Entry k is the world length from the start to k / samplesPerSegment path units. Lengths are sums
// of straight chords, so a curve measures slightly short. The table is never empty: without
// segments it holds a single 0, which lets Length read the last entry.
const std::vector<float>& DollyPath::Distances() const {
    const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    // The matrix is compared as well because the object's scale changes world lengths. A path that
    // moves every frame is therefore resampled every frame it is measured.
    if (!distancesStale && toWorld == distancesTransform) return distances;
    const std::size_t samples = SegmentCount() * samplesPerSegment;
    distances.assign(samples + 1, 0.0f);
    Vector3 previous = toWorld.MultiplyPoint3x4(LocalPoint(0.0f));
    for (std::size_t k = 1; k <= samples; ++k) {
        const Vector3 point = toWorld.MultiplyPoint3x4(LocalPoint(static_cast<float>(k) / samplesPerSegment));
        distances[k] = distances[k - 1] + Vector3::Distance(previous, point);
        previous = point;
    }
    distancesTransform = toWorld;
    distancesStale = false;
    return distances;
}

float DollyPath::Length() const {
    return Distances().back();
}

float DollyPath::MaxPosition(PathUnits units) const {
    switch (units) {
        case PathUnits::PathUnits:
            return static_cast<float>(SegmentCount());
        case PathUnits::Distance:
            return Length();
        case PathUnits::Normalized:
            return 1.0f;
    }
    return 0.0f;
}

// On a path 20 long, position 25 wraps to 5 when looped and stops at 20 when open. A path without
// length gives 0, which also keeps a zero range out of the wrap.
float DollyPath::Standardize(float position, PathUnits units) const {
    const float end = MaxPosition(units);
    if (!(end > 0.0f)) return 0.0f;
    if (looped) return Mathf::Repeat(position, end);
    return Mathf::Clamp(position, 0.0f, end);
}

float DollyPath::ToPathUnits(float position, PathUnits units) const {
    const float standard = Standardize(position, units);
    if (units == PathUnits::PathUnits) return standard;
    const std::vector<float>& table = Distances();
    const float distance = units == PathUnits::Normalized ? standard * table.back() : standard;
    // The normalized range is 0..1 even for a path without segments, so such a position gets this
    // far and must not reach the lookup.
    if (table.size() < 2) return 0.0f;
    // Finds the first entry beyond the distance, so k is the last one at or below it. In a table
    // 0, 2, 4, 6, distance 5 gives k = 2 and fraction 0.5, hence 2.5 / samplesPerSegment. At the
    // full length no entry lies beyond, and the end of the path is returned.
    const auto above = std::upper_bound(table.begin(), table.end(), distance);
    if (above == table.end()) return static_cast<float>(SegmentCount());
    const std::size_t k = static_cast<std::size_t>(above - table.begin()) - 1;
    const float span = table[k + 1] - table[k];
    const float fraction = span > 0.0f ? (distance - table[k]) / span : 0.0f;
    return (static_cast<float>(k) + fraction) / samplesPerSegment;
}

float DollyPath::FromPathUnits(float pathUnits, PathUnits units) const {
    const float standard = Standardize(pathUnits, PathUnits::PathUnits);
    if (units == PathUnits::PathUnits) return standard;
    const std::vector<float>& table = Distances();
    const float scaled = standard * samplesPerSegment;
    // At the end of the path k is the last entry, which has no successor to interpolate towards,
    // so its value is taken as it is.
    const std::size_t k = std::min(static_cast<std::size_t>(scaled), table.size() - 1);
    const float distance = k + 1 < table.size()
                               ? Mathf::LerpUnclamped(table[k], table[k + 1], scaled - static_cast<float>(k))
                               : table[k];
    if (units == PathUnits::Distance) return distance;
    return table.back() > 0.0f ? distance / table.back() : 0.0f;
}

Vector3 DollyPath::EvaluatePosition(float position, PathUnits units) const {
    return GetTransform().TransformPoint(LocalPoint(ToPathUnits(position, units)));
}

Vector3 DollyPath::EvaluateTangent(float position, PathUnits units) const {
    const Vector3 tangent =
        GetTransform().TransformVector(LocalDerivative(ToPathUnits(position, units))).Normalized();
    // Coincident waypoints or a path without segments have no direction of travel, so the object's
    // forward stands in.
    return tangent == Vector3::zero ? GetTransform().Forward() : tangent;
}

// Converts the position once and uses it for both point and direction. The path object's up axis
// sets the roll, so tilting the path tilts whatever rides on it. Where there is no tangent to look
// along, the path's own rotation is used.
PathPose DollyPath::EvaluatePose(float position, PathUnits units) const {
    const float pathUnits = ToPathUnits(position, units);
    const Transform& transform = GetTransform();
    const Vector3 tangent = transform.TransformVector(LocalDerivative(pathUnits)).Normalized();
    const Quaternion rotation =
        tangent == Vector3::zero ? transform.Rotation() : Quaternion::LookRotation(tangent, transform.Up());
    return {transform.TransformPoint(LocalPoint(pathUnits)), rotation};
}

// Values applied through the table go through the setters, so each one also runs MarkChanged.
void DollyPath::DescribeFields(FieldTable<DollyPath>& table) {
    table.Property("waypoints", &DollyPath::Waypoints, &DollyPath::SetWaypoints)
        .Property("looped", &DollyPath::Looped, &DollyPath::SetLooped)
        .Property("smooth", &DollyPath::Smooth, &DollyPath::SetSmooth);
}

}  // namespace engine
