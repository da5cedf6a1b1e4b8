#pragma once

// A sound service over a recording audio manager whose bank routes every configured sound, the
// stopped-by-bus ones to their buses.

#include "engine/audio/RecordingAudioManager.h"
#include "engine/core/Time.h"
#include "foundation/configs/SoundConfig.h"
#include "foundation/sound/SoundController.h"

namespace Game::Scripts::Infrastructure::Testing {

inline Configs::SoundConfig NamedSounds() {
    Configs::SoundConfig config;
    config.rocketTargetDetection.path = "rocketTargetDetection";
    config.rocketTargetAcquisition.path = "rocketTargetAcquisition";
    config.enemyCarDeath.path = "enemyCarDeath";
    config.droneComing.path = "droneComing";
    config.lobbyMachineGunChoose.path = "lobbyMachineGunChoose";
    config.lobbyRocketChoose.path = "lobbyRocketChoose";
    config.droneKamikadzeMovement.path = "droneKamikadzeMovement";
    config.multyplayRocketSelect.path = "multyplayRocketSelect";
    return config;
}

inline engine::SoundBank RoutedBank() {
    return engine::SoundBank{{{"rocketTargetDetection", "RocketDetection"},
                              {"rocketTargetAcquisition", "RocketAcquisition"},
                              {"enemyCarDeath", "Effects"},
                              {"droneComing", "Lobby"},
                              {"lobbyMachineGunChoose", "Lobby"},
                              {"lobbyRocketChoose", "Lobby"},
                              {"droneKamikadzeMovement", "KamikadzeDrone"},
                              {"multyplayRocketSelect", "Lobby"},
                              {"buildingExplosion", "Effects"}}};
}

struct SoundFixture {
    SoundFixture() { sounds.Construct(config, audio, time); }

    // One frame of the given length, so scaled time since start-up advances by exactly that much.
    void Advance(double seconds) { time.BeginFrame(seconds); }

    Configs::SoundConfig config = NamedSounds();
    engine::RecordingAudioManager audio{RoutedBank()};
    engine::Time time;
    SoundController sounds;
};

}  // namespace Game::Scripts::Infrastructure::Testing
