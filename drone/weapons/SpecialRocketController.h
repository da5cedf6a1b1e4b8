#pragma once

// The kamikaze drone's launcher: on the HUD's command it makes the special rocket (its view and rocket
// injected from the gameplay scope) at the "SpecRocket" launch point, holds it for its first seconds,
// turns the night view off for the flight, spends and saves a charge, and at the rocket's explosion
// brings the view, the kamikaze controls and the sounds back. A plain service of the gameplay scope.

#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/camera/ImpulseController.h"
#include "drone/view/VolumeController.h"
#include "engine/audio/IAudioManager.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Resolver.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/sound/ISoundController.h"

namespace engine {
class GameObject;
namespace di {
class Scope;
}  // namespace di
}  // namespace engine

namespace Game::Scripts::Drone {

class SpecialRocketController final : public engine::di::IInitializable,
                                      public engine::di::IDisposableService {
public:
    // The scene object whose pose the rocket starts from.
    static constexpr const char* LaunchPointTag = "SpecRocket";
    // StartWithDelay: held this long, then this speed and blast radius.
    static constexpr float HoldSeconds = 3.0f;
    static constexpr float FlightSpeed = 30.0f;
    static constexpr float BlastRadius = 30.0f;

    // The environment's views come as a list (the environment binds every one); the first is used.
    void Construct(ImpulseController& impulseController,
                   Infrastructure::IPlayerDataController& dataController, UI::DroneGameplayScreen& screen,
                   const Configs::PlayerConfig& config, std::vector<VolumeController*> volumeControllers,
                   const Configs::DronesConfig& dronesConfig,
                   Infrastructure::ISoundController& soundController, engine::IAudioManager& audioManager,
                   engine::di::Resolver& resolver);

    void Initialize() override;
    void Dispose() override;

    // One launch, spending one charge; the HUD offers it only with a charge. Null when nothing could be
    // launched (no template, no launch point, no rocket on the template), which is logged.
    engine::GameObject* Shoot();
    // The HUD's progress display back to 0.
    void Reset();

private:
    void OnRocketHit();
    void SpendCharge();

    engine::Ref<ImpulseController> _impulseController;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    engine::Ref<UI::DroneGameplayScreen> _screen;
    const Configs::PlayerConfig* _config = nullptr;
    engine::Ref<VolumeController> _volumeController;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Infrastructure::ISoundController* _soundController = nullptr;
    engine::IAudioManager* _audioManager = nullptr;
    engine::di::Scope* _container = nullptr;
    float _progress = 0.0f;
    engine::CompositeDisposable _disposable;
};

}  // namespace Game::Scripts::Drone
