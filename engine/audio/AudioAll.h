#pragma once

// Every public header of the engine's audio floor, for game code that uses the floor as a whole.

#include "engine/audio/AudioCall.h"
#include "engine/audio/IAudioManager.h"
#include "engine/audio/RecordingAudioManager.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundBankFile.h"
#include "engine/audio/SoundGroup.h"
