#pragma once

// Every public header of the engine's sdk floor, for game code that uses the floor as a whole.

#include "engine/sdk/IAdMediationSdk.h"
#include "engine/sdk/IAnalyticsSdk.h"
#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/ISocialSdk.h"
#include "engine/sdk/LocalAdMediationSdk.h"
#include "engine/sdk/LocalAnalyticsSdk.h"
#include "engine/sdk/LocalAttributionSdk.h"
#include "engine/sdk/LocalSocialSdk.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "engine/sdk/SdkTypes.h"
