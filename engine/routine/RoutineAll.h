#pragma once

// Every public header of the engine's routine floor, for game code that uses the floor as a whole.

#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/IRealClock.h"
#include "engine/routine/ManualRealClock.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/routine/RoutineTypes.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/routine/SteadyRealClock.h"
