/*
 * Boots the game, moves it to the first configured level and plays one rocket attack frame by
 * frame against a living enemy. The fixture supplies the boot and the wait for a scene load; the
 * HUD, camera, marker panel and event bus come from the application scope, and subscriptions count
 * locks, launches and hits. The lock phase has to succeed before the fire phase begins. Both
 * phases aim the camera again before every step, since the target may move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battlefield/units/UnitController.h"
#include "drone/weapons/RocketController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIDragHandler.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Drone::RocketController;
using Scripts::Units::Team;
using Scripts::Units::UnitController;

// Passing true also brings in components on inactive objects, so a caller that wants only units in
// the battle has to filter them, as the target search below does.
template <class T>
std::vector<T*> AllOf(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// The first level with the rocket selected: the camera is kept on an enemy soldier (as the touch look
// would keep it), the lock fills and shows its marker, the rocket fire area is held, and the salvo
// hits the soldier.
TEST_F(ScenarioFixture, a_lock_on_an_enemy_then_a_held_fire_area_sends_a_salvo_that_hits_it) {
    auto game = Boot();
    // StepUntilRoads returns the frames it ran, so a result equal to the limit of 300 is taken as
    // a load that did not finish in time.
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::di::Scope& application = ApplicationScope(*game);
    const auto& config = application.Resolve<Configs::SceneConfig>();
    const std::string environment = config.environmentLevels.at(0).sceneName;
    const std::string gameplay = config.gamePlayLevels.at(0);
    application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle(gameplay, environment);
    // Each call subscribes afresh and counts from zero, so 1 means the battle's load here, not the
    // one announced before it.
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    world.Step(5);

    const engine::Scene* gameplayScene = world.GetSceneManager().FindScene(gameplay);
    const engine::Scene* environmentScene = world.GetSceneManager().FindScene(environment);
    ASSERT_NE(gameplayScene, nullptr);
    ASSERT_NE(environmentScene, nullptr);
    const auto launchers = AllOf<RocketController>(*gameplayScene);
    ASSERT_EQ(launchers.size(), 1u);
    RocketController& launcher = *launchers.front();
    EXPECT_TRUE(launcher.IsWaiting());
    ASSERT_EQ(launcher.FirePoints().size(), RocketController::FirePointCount);

    UnitController* target = nullptr;
    // Gives an enemy up to 60 frames to become active. The break leaves only the inner loop; the
    // outer one then ends on its own condition, and no step is taken between finding the target
    // and using it.
    for (int frame = 0; frame < 60 && target == nullptr; ++frame) {
        for (UnitController* unit : AllOf<UnitController>(*environmentScene)) {
            if (unit->Team() == Team::Enemies && !unit->IsDead() &&
                unit->GetGameObject().ActiveInHierarchy()) {
                target = unit;
                break;
            }
        }
        if (target == nullptr) world.Step();
    }
    ASSERT_NE(target, nullptr);

    auto& hud = application.Resolve<UI::DroneGameplayScreen>();
    auto& camera = application.Resolve<engine::Camera>();
    auto& panel = application.Resolve<UI::TargetAcquisitionPanel>();
    auto& levelEvents = application.Resolve<Scripts::Infrastructure::LevelEvents>();
    hud.OnSwitchDroneWeaponType().Execute(Scripts::Drone::DroneWeaponType::Rocket);
    int locked = 0;
    int launched = 0;
    int hits = 0;
    bool markerShown = false;
    // The callbacks write to local counters by reference, so the handles are kept and disposed of
    // further down, while the counters still exist.
    const engine::DisposablePtr locking =
        launcher.OnTargetAcquisitionEnd().Subscribe([&locked] { ++locked; });
    const engine::DisposablePtr counting = launcher.OnShoot().Subscribe([&launched] { ++launched; });
    const engine::DisposablePtr hitting = levelEvents.OnPlayerHit().Subscribe(
        [&hits](const Scripts::Drone::HitData& hit) { hits += hit.NumberOfTargets > 0 ? 1 : 0; });
    const float startHp = target->HP();
    const auto keepInView = [&] {
        // The aim point is 1 unit above the soldier's origin. The camera sits 25 up and 25 back
        // from it, so it looks down at 45 degrees from about 35 units away.
        const engine::Vector3 chest = target->GetTransform().Position() + engine::Vector3{0, 1, 0};
        camera.GetTransform().SetPosition(chest + engine::Vector3{0, 25, -25});
        camera.GetTransform().LookAt(chest);
    };

    int frames = 0;
    for (; frames < 60 * 10 && locked == 0; ++frames) {
        keepInView();
        world.Step();
        // Remembers a marker seen after any step, so it need not still be showing when the lock
        // completes.
        markerShown = markerShown || panel.CurrentPoint() != nullptr;
    }
    ASSERT_GT(locked, 0) << "no lock after " << frames << " frames\n"
                         << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(markerShown);
    EXPECT_TRUE(hud.rocketDragHandler->GetGameObject().ActiveSelf());

    // The flag stays set over all the steps of the loop, which makes this a held press and not a
    // tap.
    hud.rocketDragHandler->isDown = true;
    // A launch alone does not end the loop: it goes on until a hit on at least one target is
    // reported too, or 600 frames have passed. The counter is reused, so the failure message gives
    // the frames of this phase only.
    for (frames = 0; frames < 60 * 10 && (hits == 0 || launched == 0); ++frames) {
        keepInView();
        world.Step();
    }
    hud.rocketDragHandler->isDown = false;
    locking->Dispose();
    counting->Dispose();
    hitting->Dispose();

    EXPECT_GT(launched, 0) << ::testing::PrintToString(log.Lines());
    EXPECT_GT(hits, 0) << "after " << frames << " frames, " << launched << " rockets\n"
                       << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(target->IsDead() || target->HP() < startHp);
}

}  // namespace
}  // namespace Game::Scenarios::Testing
