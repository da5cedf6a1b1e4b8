#pragma once

// Every public header of the engine's scene floor, for game code that uses the floor as a whole.

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/ISceneListener.h"
#include "engine/scene/ISceneSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldSettings.h"
