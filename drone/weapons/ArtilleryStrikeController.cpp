/*
 * Aims an area strike at the point under the screen centre and, on the screen's command, spends a
 * charge and lands the blast after two waits. Start subscribes to the command and builds a
 * two-state machine that Update drives: while aiming, each update casts a ray, stores the hit as
 * the aim point and moves the marker there; while waiting, no ray is cast. The firing routine runs
 * beside that machine and reads its aim point, so the aim can still move after the shot. Nothing
 * fires until one ray has hit.
 */
#include "drone/weapons/ArtilleryStrikeController.h"

#include <exception>
#include <limits>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/IDamageble.h"
#include "drone/camera/ImpulseController.h"
#include "engine/audio/IAudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/ReactiveAll.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/State.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Game::Scripts::Drone {

namespace {

// The marker's view lies flat at this size wherever the camera looks.
const engine::Vector3 markerViewScale{12.0f, 6.5f, 12.0f};

}  // namespace

void ArtilleryStrikeController::DescribeFields(engine::FieldTable<ArtilleryStrikeController>& t) {
    t.Field("aimTarget", &ArtilleryStrikeController::aimTarget)
        .Field("_mask", &ArtilleryStrikeController::_mask)
        .Field("nukeEffect", &ArtilleryStrikeController::nukeEffect);
}

ArtilleryStrikeController::ArtilleryStrikeController() : Component(engine::Phase::Update) {}

// Defined here, where FSM is a complete type, as deleting it through a std::unique_ptr requires.
ArtilleryStrikeController::~ArtilleryStrikeController() = default;

void ArtilleryStrikeController::Construct(UI::DroneGameplayScreen& screen,
                                          Infrastructure::ILevelUnitsContainer& container,
                                          Infrastructure::IPlayerDataController& dataController,
                                          const Configs::DronesConfig& dronesConfig,
                                          ImpulseController& impulseController,
                                          engine::IAudioManager& audioManager, engine::Camera& mainCamera) {
    // The screen, the impulse controller and the camera are tested before each use, so they may go
    // first. The container, player data, configuration and audio manager are kept as plain
    // pointers and have to outlive this component's use of them.
    _screen = screen;
    _container = &container;
    _dataController = &dataController;
    _dronesConfig = &dronesConfig;
    _impulseController = impulseController;
    _audioManager = &audioManager;
    _camera = mainCamera;
}

std::string ArtilleryStrikeController::CurrentStateName() const {
    // Empty until Start has built the machine, and also when the machine has no current state.
    if (!_fsm || _fsm->StateCurrent() == nullptr) return {};
    return _fsm->StateCurrent()->Name();
}

void ArtilleryStrikeController::Start() {
    UI::DroneGameplayScreen* screen = _screen.Get();
    if (screen == nullptr) {
        engine::Log::Error("ArtilleryStrikeController on '" + GetGameObject().Path() +
                           "' was not injected: the strike stays silent");
        // Leaves before the machine is built, so Update has nothing to run either.
        return;
    }
    SetupBehaviour();
    // Each press starts a Shoot of its own, so strikes can overlap, each with its own charge and
    // strike point.
    screen->OnArtilleryShootClick().Subscribe(GetGameObject(),
                                              [this] { engine::StartRoutine(*this, Shoot()); });
    engine::GameObject* marker = aimTarget.Get();
    if (marker == nullptr) {
        engine::Log::Error("ArtilleryStrikeController on '" + GetGameObject().Path() +
                           "' has no aimTarget: strikes land without a marker");
        // The machine and the subscription are already in place, so aiming and firing work without
        // the marker.
        return;
    }
    marker->GetTransform().SetLocalScale(engine::Vector3::one);
    // The first child is taken as the marker's view. It is optional, and AimUpdate skips the
    // view's placement when there is none.
    if (marker->GetTransform().ChildCount() > 0)
        aimTargetView = marker->GetTransform().GetChild(0).GetGameObject();
}

void ArtilleryStrikeController::SetupBehaviour() {
    using Brisko::Fsm::State;
    _fsm = std::make_unique<Brisko::Fsm::FSM>();
    const auto aiming = State::Simple(
        AimingStateName, {}, [this] { AimUpdate(); }, [this] { HideMarker(); });
    const auto waiting = State::Simple(WaitingStateName, {}, {}, {});

    auto& states = _fsm->StatesCollection();
    states.Add(aiming).Add(waiting);
    // Starts in waiting, yet moves on to aiming once the transitions are checked with _isWaiting
    // false.
    states.SetStartState(waiting);

    auto& transitions = states.Transitions();
    // The two conditions are exact opposites, so for a given flag value one state holds and the
    // other is left.
    transitions.From(aiming).To(waiting).Set([this] { return _isWaiting; });
    transitions.From(waiting).To(aiming).Set([this] { return !_isWaiting; });
    // Comes last, once the states, the start state and the transitions are all registered.
    _fsm->Initialize();
}

void ArtilleryStrikeController::Update() {
    // Null before Start and after a Start that found no screen.
    if (_fsm) _fsm->Update();
}

void ArtilleryStrikeController::AimUpdate() {
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    // The centre in whole pixels, as the screen size divides.
    const engine::Vector2 centre(static_cast<float>(camera->PixelWidth() / 2),
                                 static_cast<float>(camera->PixelHeight() / 2));
    engine::ColliderHit hit;
    const bool hitGround = engine::Physics::Raycast(*this, camera->ScreenPointToRay(centre), hit,
                                                    std::numeric_limits<float>::infinity(), _mask);
    // A miss hides the marker but keeps the last aimPoint and _hasAimed, so a shot fired while
    // looking at the sky strikes the last ground point hit.
    if (!hitGround) {
        HideMarker();
        return;
    }
    // Stored before the marker is looked at, so a strike has its point even when there is no
    // marker.
    aimPoint = hit.point;
    _hasAimed = true;
    engine::GameObject* marker = aimTarget.Get();
    if (marker == nullptr) return;
    marker->GetTransform().SetPosition(aimPoint);
    marker->SetActive(true);
    if (engine::GameObject* view = aimTargetView.Get()) {
        // Set again on each hit, so a turn or scale inherited from elsewhere does not build up on
        // the view.
        view->GetTransform().SetRotation(engine::Quaternion::identity);
        view->GetTransform().SetLocalScale(markerViewScale);
    }
}

void ArtilleryStrikeController::HideMarker() {
    if (engine::GameObject* marker = aimTarget.Get()) marker->SetActive(false);
}

// Runs as a coroutine in three steps: the charge goes at once, the effect appears after
// EffectDelaySeconds, and the damage lands BlastDelaySeconds after that.
engine::Routine ArtilleryStrikeController::Shoot() {
    // Before any aim ray has hit there is no point to strike: the charge is kept.
    if (!_hasAimed) {
        engine::Log::Warning("ArtilleryStrikeController on '" + GetGameObject().Path() +
                             "': fired before the aim met the ground; nothing is spent or struck");
        co_return;
    }
    // Spent and saved before the first wait, so the charge is gone even if the routine never
    // reaches the blast.
    SpendCharge();
    co_await engine::WaitForSeconds{EffectDelaySeconds};
    // Copied after the first wait, so aim movement during EffectDelaySeconds still shifts the
    // strike. From here the copy is fixed: the effect and the blast share one point while aimPoint
    // goes on changing.
    const engine::Vector3 strikePoint = aimPoint;
    if (nukeEffect.IsSet()) {
        engine::Instantiate(GetServices(), nukeEffect.Factory(), strikePoint, engine::Quaternion::identity);
    }
    co_await engine::WaitForSeconds{BlastDelaySeconds};
    Blast(strikePoint);
}

void ArtilleryStrikeController::SpendCharge() {
    Infrastructure::SpecialWeaponData* charges =
        _dataController->Data().GetSpecialWeaponItemData(DroneWeaponType::ArtilleryStrike);
    // A missing entry does not stop the strike: Shoot goes on and the blast lands without a cost.
    if (charges == nullptr) {
        engine::Log::Error(
            "ArtilleryStrikeController: the saved record has no ArtilleryStrike entry; "
            "the strike spends no charge");
        return;
    }
    // The count changes before the command runs and before the save, so subscribers and the saved
    // record both get the new number, such as 2 after 3.
    charges->AmmoCount -= 1;
    _dataController->OnSpecialWeaponDataUpdate().Execute();
    _dataController->Save();
}

void ArtilleryStrikeController::Blast(engine::Vector3 strikePoint) {
    _audioManager->Play(_dronesConfig->artilleryStrikeSoundExplosion.path, 1.0f);
    // Sound and shake come once per strike, whether or not a target is in range; a missing impulse
    // controller just means no shake.
    if (ImpulseController* impulses = _impulseController.Get()) impulses->InvokeShake(ImpulseType::Explosion);
    // The range is queried now, not when the shot was fired: a unit that came within BoomRange
    // during the waits is included, and one that left is not.
    for (Units::IDamageble* target :
         _container->CurrentDamageTarget(Units::Team::Player, strikePoint, BoomRange)) {
        // One target that fails is logged; the others still take their damage.
        try {
            // Each target is handed the same Damage whatever its distance from strikePoint.
            target->GetDamage(strikePoint, Damage, false);
        } catch (const std::exception& error) {
            engine::Log::Error("ArtilleryStrikeController on '" + GetGameObject().Path() +
                               "': a target failed to take its damage: " + error.what());
        }
    }
}

}  // namespace Game::Scripts::Drone
