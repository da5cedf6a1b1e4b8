#pragma once

// The platform one run of the game stands on, owned together: the lock on the data directory (one running
// game per folder), the key-value store in it, the application facts (with the version the build gives the
// app), haptics, audio, and the local SDK stand-ins with the account settings. The
// world's services find each by its interface and by its local class, which tests and the viewer script.

#include "engine/audio/RecordingAudioManager.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/ContentRoot.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/FileKeyValueStore.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/sdk/LocalAdMediationSdk.h"
#include "engine/sdk/LocalAnalyticsSdk.h"
#include "engine/sdk/LocalAttributionSdk.h"
#include "engine/sdk/LocalSocialSdk.h"
#include "engine/sdk/SdkAccountSettings.h"

namespace engine {
class Services;
}

namespace dronegame {

class PlatformServices {
public:
    // The account settings come from the data directory, else the content's settings folder; what is
    // wrong with them is logged without their values. Throws engine::DataDirectoryError when another
    // game holds the data directory or others may write to it, std::runtime_error when the saved data
    // cannot be read.
    PlatformServices(const engine::DataDirectory& dataDirectory, const engine::ContentRoot& content,
                     engine::SoundBank soundBank);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The services must outlive the world they are provided to.
    void ProvideTo(engine::Services& services);

    engine::FileKeyValueStore& Store() { return store; }
    engine::Application& GetApplication() { return application; }

private:
    engine::DataDirectoryLock lock;
    engine::FileKeyValueStore store;
    engine::Application application;
    engine::RecordingHaptics haptics;
    engine::RecordingAudioManager audio;
    engine::SdkAccountSettings accounts;
    engine::LocalAdMediationSdk ads;
    engine::LocalAnalyticsSdk analytics;
    engine::LocalAttributionSdk attribution;
    engine::LocalSocialSdk social;
};

}  // namespace dronegame
