#pragma once

// The special rocket's flight from the player's side: at its start it takes the camera over to the rocket
// and locks touch for the held seconds; every physics step it steers the rocket by the touch movement
// through a yaw holder and a pitch holder; it explodes the rocket after its lifetime; and 3 s after the
// explosion the camera and the machine gun come back. A component of the special rocket's template.

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/camera/CameraController.h"
#include "drone/input/IInput.h"
#include "drone/weapons/Rocket.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Scripts::Drone {

class SpecialRocketView final : public engine::Component {
public:
    static constexpr float DroneLifeTime = 20.0f;
    // Touch is locked this long after the start, while the rocket is held.
    static constexpr double InputLockSeconds = 3.0;
    // From the explosion to the camera's and the gun's return.
    static constexpr double ReturnAfterHitSeconds = 3.0;
    static constexpr const char* YawHolderName = "rocketYConventionTransform";
    static constexpr const char* PitchHolderName = "rocketZYConventionTransform";

    static void DescribeFields(engine::FieldTable<SpecialRocketView>& t);

    SpecialRocketView();

    void Construct(IInput& input, const Configs::PlayerConfig& config, CameraController& cameraController,
                   UI::DroneGameplayScreen& screen, Infrastructure::ISoundController& soundController);

    // Authored with the template; the rocket on the view's object or below it when unset.
    engine::Ref<Rocket> _rocket;

    // Seconds since the view started.
    float Timer() const { return _timer; }
    engine::GameObject* YawHolder() const { return yConventionTransform.Get(); }
    engine::GameObject* PitchHolder() const { return zConventionTransform.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    // A flight that ends without its explosion (the battle left mid-flight) stops the flight sound too.
    void OnDestroy() override;

private:
    IInput* _input = nullptr;
    const Configs::PlayerConfig* _config = nullptr;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<UI::DroneGameplayScreen> _screen;
    Infrastructure::ISoundController* _soundController = nullptr;
    engine::Ref<engine::GameObject> yConventionTransform;
    engine::Ref<engine::GameObject> zConventionTransform;
    float _timer = 0.0f;
    bool _exploded = false;
};

}  // namespace Game::Scripts::Drone
