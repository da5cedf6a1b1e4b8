/*
 * Turns requests for game sounds into calls on the audio manager: configured sounds go through
 * Play, positioned ones go straight to PlayAt, and running ones are stopped by bus name. Construct
 * must come before any other call, and what it is given must outlive the controller, since only
 * the addresses are kept.
 */
#include "foundation/sound/SoundController.h"

#include "foundation/sound/SoundBuses.h"

namespace Game::Scripts::Infrastructure {

namespace {

constexpr float fullVolume = 1.0f;

}  // namespace

void SoundController::Construct(const Configs::SoundConfig& soundConfig, engine::IAudioManager& audioManager,
                                const engine::Time& time) {
    _soundConfig = &soundConfig;
    _audioManager = &audioManager;
    _time = &time;
}

void SoundController::PlayEnemyCarDeathSound() {
    const double now = Now();
    // The last use starts at 0, so a death at 10.0 s on the clock is still silent and one at 10.1
    // s plays. A refused call leaves the stamp alone, so a steady run of deaths cannot hold the
    // gate shut.
    if (now - _lastEnemyCarDestroySoundUse <= EnemyCarKillTimeDifference) return;
    _lastEnemyCarDestroySoundUse = now;
    Play(_soundConfig->enemyCarDeath);
}

void SoundController::PlayAllyDeathSound() {
    const double now = Now();
    if (now - _lastAllyDestroySoundUse <= AllyKillTimeDifference) return;
    _lastAllyDestroySoundUse = now;
}

void SoundController::LobbyDroneChooseSound() {
    Play(_soundConfig->droneComing);
}

void SoundController::LobbyMachineGunChooseSounds() {
    Play(_soundConfig->lobbyMachineGunChoose);
}

void SoundController::LobbyRocketChooseSounds() {
    Play(_soundConfig->lobbyRocketChoose);
}

void SoundController::StartSpecialDroneMovementSound() {
    Play(_soundConfig->droneKamikadzeMovement);
}

void SoundController::StopSpecialDroneMovementSound() {
    _audioManager->StopBus(SoundBuses::KamikadzeDrone);
}

void SoundController::ExploreSound(const engine::Vector3& point, const engine::SoundRef& soundName) {
    _audioManager->PlayAt(soundName.path, point, fullVolume);
}

void SoundController::RocketDetection() {
    // Detection and acquisition each stop the other's bus, so the two sounds do not run on
    // together when the lock-on state changes.
    _audioManager->StopBus(SoundBuses::RocketAcquisition);
    Play(_soundConfig->rocketTargetDetection);
}

void SoundController::RocketAiming() {
    Play(_soundConfig->rocketTargetAcquisition);
    _audioManager->StopBus(SoundBuses::RocketDetection);
}

// Stops both buses without tracking which one is in use, so it fits either lock-on state.
void SoundController::StopRocketStateSounds() {
    _audioManager->StopBus(SoundBuses::RocketAcquisition);
    _audioManager->StopBus(SoundBuses::RocketDetection);
}

void SoundController::MultyplayRocketSelectSound() {
    Play(_soundConfig->multyplayRocketSelect);
}

void SoundController::Play(const engine::SoundRef& sound) {
    _audioManager->Play(sound.path, fullVolume);
}

double SoundController::Now() const {
    return _time->TimeSinceStart();
}

}  // namespace Game::Scripts::Infrastructure
