/*
 * Builds the platform objects of one run and enters them in a world's services. The constructor
 * must finish before ProvideTo can hand the members out, and both names of a service lead to the
 * same member.
 */
#include "app/src/PlatformServices.h"

#include <utility>

#include "engine/core/Services.h"

#ifndef DRONE_APP_VERSION
#error "DRONE_APP_VERSION is the project version, given by app/CMakeLists.txt"
#endif

namespace dronegame {

// Members are built in the header's declaration order, whatever the order here, so lock must stay
// declared above store, which takes it. Destruction runs in reverse, so store goes while the lock
// is still held.
PlatformServices::PlatformServices(const engine::DataDirectory& dataDirectory,
                                   const engine::ContentRoot& content, engine::SoundBank soundBank)
    : lock(dataDirectory),
      store(dataDirectory, lock),
      application(DRONE_APP_VERSION),
      audio(std::move(soundBank)),
      accounts(engine::SdkAccountSettings::Load(
          engine::SdkAccountSettings::Locate(content.Directory(), dataDirectory))),
      analytics(dataDirectory) {}

void PlatformServices::ProvideTo(engine::Services& services) {
    // One object under two types: what game code does through the interface is seen by whoever
    // asks for the local class.
    services.Provide<engine::IKeyValueStore>(store);
    services.Provide<engine::FileKeyValueStore>(store);
    services.Provide<engine::IApplication>(application);
    services.Provide<engine::Application>(application);
    services.Provide<engine::IHaptics>(haptics);
    services.Provide<engine::RecordingHaptics>(haptics);
    services.Provide<engine::IAudioManager>(audio);
    services.Provide<engine::RecordingAudioManager>(audio);
    services.Provide<engine::SdkAccountSettings>(accounts);
    services.Provide<engine::IAdMediationSdk>(ads);
    services.Provide<engine::LocalAdMediationSdk>(ads);
    services.Provide<engine::IAnalyticsSdk>(analytics);
    services.Provide<engine::LocalAnalyticsSdk>(analytics);
    services.Provide<engine::IAttributionSdk>(attribution);
    services.Provide<engine::LocalAttributionSdk>(attribution);
    services.Provide<engine::ISocialSdk>(social);
    services.Provide<engine::LocalSocialSdk>(social);
}

}  // namespace dronegame
