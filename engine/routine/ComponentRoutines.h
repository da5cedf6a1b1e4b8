#pragma once

// Routines owned by a component: they stop (frames destroyed, locals' destructors run) when the
// component is disabled, its object deactivated, or either destroyed. Each step runs with the
// component as the current callback owner; every world runs its own RoutineSystem.
//   StartRoutine(*this, Unload(count));

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineTypes.h"

namespace engine {

// Runs the routine up to its first wait; on a component that is not active and enabled it logs an
// error and starts nothing (an empty handle).
RoutineHandle StartRoutine(Component& owner, Routine routine);
bool StopRoutine(Component& owner, RoutineHandle handle);
std::size_t StopAllRoutines(Component& owner);

}  // namespace engine
