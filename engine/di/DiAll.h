#pragma once

// Every public header of the engine's di floor, for game code that uses the floor as a whole.

#include "engine/di/Binding.h"
#include "engine/di/BindingOptions.h"
#include "engine/di/BindingProduct.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/Context.h"
#include "engine/di/DiTypes.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/di/IInstaller.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/InjectTree.h"
#include "engine/di/Resolver.h"
#include "engine/di/SceneContext.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/di/ScopeList.h"
#include "engine/di/ScopeObjects.h"
