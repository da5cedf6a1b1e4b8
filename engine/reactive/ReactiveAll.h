#pragma once

// Every public header of the engine's reactive floor, for game code that uses the floor as a whole.

#include "engine/reactive/AddTo.h"
#include "engine/reactive/AssignableDisposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Timers.h"
#include "engine/reactive/Unit.h"
