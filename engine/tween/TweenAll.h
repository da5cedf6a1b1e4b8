#pragma once

// Every public header of the engine's tween floor, for game code that uses the floor as a whole.

#include "engine/tween/CurrentTweenRunner.h"
#include "engine/tween/DelayedCallTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseNames.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"
