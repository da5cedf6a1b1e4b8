#pragma once

// The sound service: plays the configured sounds in 2-D at full volume, gates the death sounds to one
// per 10 s of scaled time, and stops the lock-on and special-rocket sounds by their buses.

#include "engine/audio/IAudioManager.h"
#include "engine/core/Time.h"
#include "foundation/configs/SoundConfig.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Scripts::Infrastructure {

class SoundController final : public ISoundController {
public:
    static constexpr double EnemyCarKillTimeDifference = 10.0;
    static constexpr double AllyKillTimeDifference = 10.0;

    void Construct(const Configs::SoundConfig& soundConfig, engine::IAudioManager& audioManager,
                   const engine::Time& time);

    void PlayEnemyCarDeathSound() override;
    void PlayAllyDeathSound() override;
    void LobbyDroneChooseSound() override;
    void LobbyMachineGunChooseSounds() override;
    void LobbyRocketChooseSounds() override;
    void StartSpecialDroneMovementSound() override;
    void StopSpecialDroneMovementSound() override;
    void ExploreSound(const engine::Vector3& point, const engine::SoundRef& soundName) override;
    void RocketDetection() override;
    void RocketAiming() override;
    void StopRocketStateSounds() override;
    void MultyplayRocketSelectSound() override;

private:
    void Play(const engine::SoundRef& sound);
    // Scaled seconds since start-up.
    double Now() const;

    const Configs::SoundConfig* _soundConfig = nullptr;
    engine::IAudioManager* _audioManager = nullptr;
    const engine::Time* _time = nullptr;
    double _lastEnemyCarDestroySoundUse = 0.0;
    double _lastAllyDestroySoundUse = 0.0;
};

}  // namespace Game::Scripts::Infrastructure
