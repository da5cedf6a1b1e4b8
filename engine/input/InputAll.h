#pragma once

// Every public header of the engine's input floor, for game code that uses the floor as a whole.

#include "engine/input/IInputSource.h"
#include "engine/input/IScreenPointResolver.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputTypes.h"
#include "engine/input/PointerInputSource.h"
#include "engine/input/ScriptedInputParser.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/TouchTable.h"
