#pragma once

// The artillery strike: while it is selected a flat marker lies on the ground under the centre of the
// view; each fire press spends a saved charge, shows the strike effect at the last aimed point a second
// later, and two seconds after that damages everything not of the player's side around it.

#include <memory>
#include <string>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "drone/camera/ImpulseController.h"
#include "engine/audio/IAudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Brisko::Fsm {
class FSM;
}  // namespace Brisko::Fsm

namespace Game::Scripts::Drone {

class ArtilleryStrikeController final : public engine::Component {
public:
    static constexpr const char* AimingStateName = "Aiming";
    static constexpr const char* WaitingStateName = "Waiting";
    static constexpr float BoomRange = 30.0f;
    static constexpr float Damage = 38.0f;
    // From the press to the strike effect, then from the effect to the blast.
    static constexpr double EffectDelaySeconds = 1.0;
    static constexpr double BlastDelaySeconds = 2.0;

    static void DescribeFields(engine::FieldTable<ArtilleryStrikeController>& t);

    ArtilleryStrikeController();
    ~ArtilleryStrikeController() override;

    void Construct(UI::DroneGameplayScreen& screen, Infrastructure::ILevelUnitsContainer& container,
                   Infrastructure::IPlayerDataController& dataController,
                   const Configs::DronesConfig& dronesConfig, ImpulseController& impulseController,
                   engine::IAudioManager& audioManager, engine::Camera& mainCamera);

    // Authored with the content: the aim marker (its first child is the flat view), the layers the aim
    // ray meets, and the strike effect.
    engine::Ref<engine::GameObject> aimTarget;
    engine::LayerMask _mask;
    engine::ParticleEffectHandle nukeEffect;

    // True while another weapon is selected.
    void SetWaitingState(bool state) { _isWaiting = state; }
    bool IsWaiting() const { return _isWaiting; }
    // The last point the aim ray hit; (0, 0, 0) before any.
    engine::Vector3 AimPoint() const { return aimPoint; }
    bool HasAimed() const { return _hasAimed; }
    // The state the machine is in; empty before the first frame.
    std::string CurrentStateName() const;

protected:
    void Start() override;
    void Update() override;

private:
    void SetupBehaviour();
    void AimUpdate();
    void HideMarker();
    engine::Routine Shoot();
    void SpendCharge();
    void Blast(engine::Vector3 strikePoint);

    engine::Ref<UI::DroneGameplayScreen> _screen;
    Infrastructure::ILevelUnitsContainer* _container = nullptr;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    engine::Ref<ImpulseController> _impulseController;
    engine::IAudioManager* _audioManager = nullptr;
    engine::Ref<engine::Camera> _camera;

    engine::Ref<engine::GameObject> aimTargetView;
    std::unique_ptr<Brisko::Fsm::FSM> _fsm;
    bool _isWaiting = true;
    bool _hasAimed = false;
    engine::Vector3 aimPoint;
};

}  // namespace Game::Scripts::Drone
