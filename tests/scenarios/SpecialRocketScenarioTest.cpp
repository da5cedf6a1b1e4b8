/*
 * Plays one special rocket launch from button press to aftermath in the full game. The test gives
 * the player a single round, enters the first level, waits for the HUD and presses its button. It
 * then steps the world through the hold, the dive, the explosion and the return of the gun,
 * checking input lock, weapon state, sound calls and log along the way. Times are written as
 * seconds multiplied by 60 frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "drone/input/IInput.h"
#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/Rocket.h"
#include "drone/weapons/SpecialRocketView.h"
#include "engine/audio/RecordingAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Drone::DroneWeaponType;
using Scripts::Drone::MachineGunController;
using Scripts::Drone::Rocket;
using Scripts::Drone::SpecialRocketView;

// Gathers the matching objects across the whole world rather than from one scene.
template <class T>
std::vector<T*> Live(engine::World& world) {
    return world.GetServices().FindObjectsOfType<T>();
}

// The first level: the kamikaze button launches the shipped special rocket from the gameplay scene's
// launch point; untouched, it dives along the launch direction into the battlefield.
TEST_F(ScenarioFixture, the_kamikaze_drone_is_held_then_dives_explodes_and_hands_back_to_the_gun) {
    auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::di::Scope& application = ApplicationScope(*game);
    auto& data = application.Resolve<Scripts::Infrastructure::IPlayerDataController>();
    // Set before the battle loads. With a single round, the count of 0 after the press shows that
    // the launch spent it.
    data.Data().GetSpecialWeaponItemData(DroneWeaponType::SpecialRocket)->AmmoCount = 1;
    const auto& config = application.Resolve<Configs::SceneConfig>();
    application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle(
        config.gamePlayLevels.at(0), config.environmentLevels.at(0).sceneName);
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    // The HUD opens a few seconds into the battle, choosing the gun as it does: launched after that.
    auto& hud = application.Resolve<UI::DroneGameplayScreen>();
    for (int frame = 0; frame < 20 * 60 && !hud.IsOpen(); ++frame) world.Step();
    ASSERT_TRUE(hud.IsOpen());
    world.Step(30);

    auto& input = application.Resolve<Scripts::IInput>();
    // The sound checks read back recorded calls, so the test can't go on with another kind of
    // audio manager.
    auto* audio = dynamic_cast<engine::RecordingAudioManager*>(&application.Resolve<engine::IAudioManager>());
    ASSERT_NE(audio, nullptr);
    // The drone's gun; air-defence units carry guns of the same class.
    std::vector<MachineGunController*> guns = Live<MachineGunController>(world);
    std::erase_if(guns, [](const MachineGunController* gun) {
        return gun->GetGameObject().Path() != "Weapons/MachineGun";
    });
    ASSERT_EQ(guns.size(), 1u);
    std::vector<std::string> weapons;
    // Declared after the vector it writes to, so it is destroyed first and the callback never
    // outlives its target.
    const engine::DisposablePtr listening =
        hud.OnSwitchDroneWeaponType().Subscribe([&weapons](DroneWeaponType type) {
            weapons.push_back(type == DroneWeaponType::MachineGun ? "gun" : "other");
        });

    hud.controlledRocketBtn->Press();
    EXPECT_EQ(data.Data().GetSpecialWeaponItemData(DroneWeaponType::SpecialRocket)->AmmoCount, 0);
    const auto rockets = Live<SpecialRocketView>(world);
    ASSERT_EQ(rockets.size(), 1u) << ::testing::PrintToString(log.Lines());
    Rocket& rocket = *rockets.front()->GetComponent<Rocket>();
    // Tells when the rocket has been destroyed; the plain reference above must not be used after
    // that.
    const engine::Ref<Rocket> flying(&rocket);
    const engine::Vector3 start = rocket.GetTransform().Position();
    int hits = 0;
    const engine::DisposablePtr counting = rocket.OnHit().Subscribe([&hits](const auto&) { ++hits; });

    world.Step();
    EXPECT_TRUE(input.InputIsLocked());
    EXPECT_TRUE(guns.front()->IsWaiting()) << "every weapon waits while it flies";
    // With the single step before it, this makes 151 frames, just over 2.5 s, during which the
    // rocket may drift less than 0.01 units.
    world.Step(static_cast<int>(2.5 * 60));
    EXPECT_LT((rocket.GetTransform().Position() - start).Magnitude(), 0.01f) << "held";
    // Now about 3.5 s after the launch, by which time the hold must be over and the input free
    // again.
    world.Step(static_cast<int>(1.0 * 60));
    EXPECT_FALSE(input.InputIsLocked());

    // The loop allows 20 s while the check allows 5 s, so a slow dive still ends in an explosion
    // and shows its real frame count.
    int frames = 0;
    for (; frames < 20 * 60 && flying; ++frames) world.Step();
    EXPECT_EQ(hits, 1);
    EXPECT_LT(frames, 5 * 60) << "the dive reaches the ground long before the lifetime";
    const auto stopped = [&] {
        for (const engine::AudioCall& call : audio->Calls()) {
            if (call == engine::AudioCall::StopBus("KamikadzeDrone")) return true;
        }
        return false;
    };
    EXPECT_TRUE(stopped()) << "the flight sound ends with the rocket";

    // Brackets the 3 s delay: after 174 frames (2.9 s) the gun still waits, and after 12 more (3.1
    // s) it must not.
    world.Step(static_cast<int>(2.9 * 60));
    EXPECT_TRUE(guns.front()->IsWaiting());
    world.Step(static_cast<int>(0.2 * 60));
    EXPECT_FALSE(guns.front()->IsWaiting()) << "the gun is back 3 s after the explosion";
    EXPECT_EQ(weapons.back(), "gun");
    // The flying rocket is gone by now, yet an object with this tag must still be found.
    EXPECT_TRUE(world.GetServices().GetRegistry().FindWithTag("SpecRocket") != nullptr);
    // Read at the end, so these two checks cover the log of the whole run.
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr(" failed on "))));
    EXPECT_THAT(log.Lines(),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("no sound group named"))));
}

}  // namespace
}  // namespace Game::Scenarios::Testing
