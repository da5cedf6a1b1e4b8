#pragma once

// Every public header of the engine's animation floor, for game code that uses the floor as a whole.

#include "engine/animation/AnimationEventReceivers.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerDefinition.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/animation/IAnimatorIKListener.h"
