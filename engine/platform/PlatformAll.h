#pragma once

// Every public header of the engine's platform floor, for game code that uses the floor as a whole.

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFileWrite.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/FileKeyValueStore.h"
#include "engine/platform/IApplication.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/IKeyValueStore.h"
#include "engine/platform/InMemoryKeyValueStore.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RegularFileRead.h"
