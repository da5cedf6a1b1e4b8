/*
 * Plays the first level up to one kill. After the move to battle it finds the gun in the gameplay
 * scene and a living enemy in the environment scene, then holds the fire flag and aims the camera
 * afresh before each frame. Its input goes in through the HUD's drag handler and the camera; the
 * outcome comes back through the gun's shot event, the level's hit event and the target's own
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/units/UnitController.h"
#include "drone/camera/CameraController.h"
#include "drone/weapons/MachineGunController.h"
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

using Scripts::Drone::MachineGunController;
using Scripts::Units::Team;
using Scripts::Units::UnitController;

// Includes inactive objects, so a caller that needs units already in play has to filter them, as
// the target search below does.
template <class T>
std::vector<T*> ComponentsOf(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// The first level: the camera is set on an enemy soldier each frame (as the touch look would turn
// it), the fire area is held, and the gun's bullets bring the soldier down.
TEST_F(ScenarioFixture, holding_the_fire_area_on_an_enemy_kills_it) {
    auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::di::Scope& application = ApplicationScope(*game);
    const auto& config = application.Resolve<Configs::SceneConfig>();
    // The level's two scene names are kept as copies because they are needed again after the move,
    // to look up the loaded scenes.
    const std::string environment = config.environmentLevels.at(0).sceneName;
    const std::string gameplay = config.gamePlayLevels.at(0);
    application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle(gameplay, environment);
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    world.Step(5);

    const engine::Scene* gameplayScene = world.GetSceneManager().FindScene(gameplay);
    const engine::Scene* environmentScene = world.GetSceneManager().FindScene(environment);
    ASSERT_NE(gameplayScene, nullptr);
    ASSERT_NE(environmentScene, nullptr);
    const auto guns = ComponentsOf<MachineGunController>(*gameplayScene);
    ASSERT_EQ(guns.size(), 1u);
    MachineGunController& gun = *guns.front();
    EXPECT_FALSE(gun.IsWaiting());
    ASSERT_EQ(gun.FirePoints().size(), MachineGunController::FirePointCount);
    // The fire points ride on the rig's aiming camera, which the drone carries.
    const auto rigs = ComponentsOf<Scripts::Drone::CameraController>(*gameplayScene);
    ASSERT_EQ(rigs.size(), 1u);
    ASSERT_NE(rigs.front()->MachineGunLookCamera(), nullptr);
    for (const engine::Ref<engine::GameObject>& place : gun.FirePoints()) {
        ASSERT_TRUE(place);
        // Compares addresses, so each fire point must be a direct child of the aiming camera and
        // not sit deeper below it.
        EXPECT_EQ(place->GetTransform().Parent(), &rigs.front()->MachineGunLookCamera()->GetTransform());
    }

    // The first wave's soldiers become active once the battle has started.
    UnitController* target = nullptr;
    // Searches before it steps, so a soldier who is already active costs no frame. The list is
    // collected anew on each pass, and the search gives up after 60 steps.
    for (int frame = 0; frame < 60 && target == nullptr; ++frame) {
        for (UnitController* unit : ComponentsOf<UnitController>(*environmentScene)) {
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
    auto& levelEvents = application.Resolve<Scripts::Infrastructure::LevelEvents>();
    int shots = 0;
    int hits = 0;
    // Adds up the kills reported with each hit, so it can differ from the hits: three hits that
    // report 0, 0 and 1 give 3 hits and 1 kill.
    int kills = 0;
    const engine::DisposablePtr counting = gun.OnShoot().Subscribe([&shots] { ++shots; });
    const engine::DisposablePtr hitting =
        levelEvents.OnPlayerHit().Subscribe([&hits, &kills](const Scripts::Drone::HitData& hit) {
            ++hits;
            kills += hit.NumberOfKilled;
        });

    // Stays set through the whole loop, as a finger held on the fire area would keep it.
    hud.machineGunDragHandler->isDown = true;
    int frames = 0;
    // Stops at the target's death or after 1200 frames, whichever comes first.
    for (; frames < 60 * 20 && !target->IsDead(); ++frames) {
        // Overhead and a little behind, looking at the soldier's chest.
        const engine::Vector3 chest = target->GetTransform().Position() + engine::Vector3{0, 1, 0};
        // Moves the camera before turning it, since the direction to the chest depends on where
        // the camera stands. A chest at (10, 1, 5) puts it at (10, 26, -20), looking down at 45
        // degrees. Reading the position each frame keeps the aim on a soldier who walks.
        camera.GetTransform().SetPosition(chest + engine::Vector3{0, 25, -25});
        camera.GetTransform().LookAt(chest);
        world.Step();
    }
    hud.machineGunDragHandler->isDown = false;
    // Ends both subscriptions, whose callbacks write to the local counters by reference, before
    // the counts are judged.
    counting->Dispose();
    hitting->Dispose();

    EXPECT_TRUE(target->IsDead()) << "after " << frames << " frames, " << shots << " bullets, " << hits
                                  << " hits\n"
                                  << ::testing::PrintToString(log.Lines());
    EXPECT_GT(shots, 0);
    EXPECT_GT(hits, 0);
    // Ties the death to the player's fire: a target that died some other way would leave this
    // count at zero. More than one is allowed, as bullets may also bring down others.
    EXPECT_GE(kills, 1);
}

}  // namespace
}  // namespace Game::Scenarios::Testing
