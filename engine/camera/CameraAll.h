#pragma once

// Every public header of the engine's camera floor, for game code that uses the floor as a whole.

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseManager.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/RenderTexture.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraBase.h"
