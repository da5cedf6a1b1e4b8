#pragma once

// Every public header of the engine's content-registry floor, for game code that uses the floor as a whole.

#include "engine/content-registry/AnimatorControllerField.h"
#include "engine/content-registry/AnimatorControllerFields.h"
#include "engine/content-registry/AnimatorControllerLibrary.h"
#include "engine/content-registry/AssetFileCache.h"
#include "engine/content-registry/AssetLibraries.h"
#include "engine/content-registry/AssetLookup.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content-registry/MaterialField.h"
#include "engine/content-registry/MaterialFile.h"
#include "engine/content-registry/MaterialLibrary.h"
#include "engine/content-registry/RenderTextureFields.h"
#include "engine/content-registry/RenderTextureLibrary.h"
#include "engine/content-registry/SpriteField.h"
#include "engine/content-registry/SpriteLibrary.h"
