#pragma once

// Every public header of the engine's visual floor, for game code that uses the floor as a whole.

#include "engine/visual/ColorGrade.h"
#include "engine/visual/Material.h"
#include "engine/visual/MaterialTweens.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/Model.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/PostProcessVolume.h"
#include "engine/visual/PrimitiveShape.h"
#include "engine/visual/Renderer.h"
#include "engine/visual/SkinnedMeshRenderer.h"
#include "engine/visual/TransformedBounds.h"
#include "engine/visual/VisualTypes.h"
