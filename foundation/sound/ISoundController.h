#pragma once

// The game's sounds by purpose: deaths, lobby choices, the special rocket's flight, explosions and the
// rocket lock-on, played through the audio manager.

#include "engine/fields/AssetRef.h"
#include "engine/math/Vector3.h"

namespace Game::Scripts::Infrastructure {

class ISoundController {
public:
    virtual ~ISoundController() = default;

    // A vehicle died: the car-death sound, at most once per 10 s of game time.
    virtual void PlayEnemyCarDeathSound() = 0;
    // An ally died: keeps its own 10 s gate; no sound is configured for it.
    virtual void PlayAllyDeathSound() = 0;
    // A drone was chosen on the lobby shelf.
    virtual void LobbyDroneChooseSound() = 0;
    // A machine gun was chosen on the lobby shelf.
    virtual void LobbyMachineGunChooseSounds() = 0;
    // A rocket was chosen on the lobby shelf.
    virtual void LobbyRocketChooseSounds() = 0;
    // The special rocket was launched.
    virtual void StartSpecialDroneMovementSound() = 0;
    // The special rocket exploded: stops its flight sound's bus.
    virtual void StopSpecialDroneMovementSound() = 0;
    // An explosion's sound at its world position.
    virtual void ExploreSound(const engine::Vector3& point, const engine::SoundRef& soundName) = 0;
    // A lock-on target came into view: the detection sound replaces the acquisition sound.
    virtual void RocketDetection() = 0;
    // Lock-on in progress: the acquisition sound replaces the detection sound.
    virtual void RocketAiming() = 0;
    // Shot fired, lock lost or launcher off: both lock-on buses stop.
    virtual void StopRocketStateSounds() = 0;
    // The rocket-select sound; no screen uses it yet.
    virtual void MultyplayRocketSelectSound() = 0;
};

}  // namespace Game::Scripts::Infrastructure
