#pragma once

// How a position along a path is counted: waypoint index (1 per segment), world distance, or 0..1 of
// the whole length.

namespace engine {

enum class PathUnits { PathUnits, Distance, Normalized };

}  // namespace engine
