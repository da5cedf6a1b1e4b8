/*
 * Plays one artillery strike headless on real battle content and checks it against the health of
 * each unit and building in the battle scene. The test loads the battle, stops whatever else could
 * change health, then aims at an enemy and records every candidate with a prediction of whether it
 * will be hit. That record has to be taken after aiming, because reach is measured from the aimed
 * point, and before the press, because it holds the health to compare with. Once the strike has
 * had time to land, each record is matched with what is left of its target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/units/UnitController.h"
#include "drone/weapons/ArtilleryStrikeController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Drone::ArtilleryStrikeController;
using Scripts::Drone::DroneWeaponType;
using Scripts::Units::IDamageble;
using Scripts::Units::Team;

// Inactive objects are collected too, so callers that need live ones must check ActiveInHierarchy
// themselves. The result is a separate list of raw pointers: destroying entries while looping over
// it is fine, but a pointer must not be used after its object is gone.
template <class T>
std::vector<T*> InScene(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// The first level with still soldiers and no exploding props (their blasts would add damage of their
// own): the strike is aimed from overhead at the first active enemy and fired through the HUD.
TEST_F(ScenarioFixture, an_artillery_strike_deals_38_to_every_other_side_within_30_of_the_aimed_point) {
    auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::di::Scope& application = ApplicationScope(*game);
    auto& data = application.Resolve<Scripts::Infrastructure::IPlayerDataController>();
    // Stocked with 3 so that the count of 2 after the press proves exactly one strike was spent.
    data.Data().GetSpecialWeaponItemData(DroneWeaponType::ArtilleryStrike)->AmmoCount = 3;
    const auto& config = application.Resolve<Configs::SceneConfig>();
    const std::string environment = config.environmentLevels.at(0).sceneName;
    const std::string gameplayName = config.gamePlayLevels.at(0);
    application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle(gameplayName, environment);
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::World& world = game->GetWorld();
    const engine::Scene* battlefield = world.GetSceneManager().FindScene(environment);
    const engine::Scene* gameplay = world.GetSceneManager().FindScene(gameplayName);
    ASSERT_NE(battlefield, nullptr);
    ASSERT_NE(gameplay, nullptr);
    for (auto* mind : InScene<Scripts::Units::HumanoidBehavior>(*battlefield)) engine::Destroy(*mind);
    for (auto* prop : InScene<Scripts::Building::ExplodingObject>(*battlefield))
        engine::Destroy(prop->GetGameObject());
    world.Step();

    Scripts::Units::UnitController* aimed = nullptr;
    // The search comes before the step, so an enemy that is already active is taken without
    // advancing the battle.
    for (int frame = 0; frame < 600 && aimed == nullptr; ++frame) {
        for (auto* unit : InScene<Scripts::Units::UnitController>(*battlefield)) {
            if (unit->Team() == Team::Enemies && !unit->IsDead() &&
                unit->GetGameObject().ActiveInHierarchy()) {
                aimed = unit;
                break;
            }
        }
        if (aimed == nullptr) world.Step();
    }
    ASSERT_NE(aimed, nullptr) << "no enemy came";

    const auto strikes = InScene<ArtilleryStrikeController>(*gameplay);
    ASSERT_EQ(strikes.size(), 1u);
    ArtilleryStrikeController& strike = *strikes.front();
    auto& hud = application.Resolve<UI::DroneGameplayScreen>();
    auto& camera = application.Resolve<engine::Camera>();
    const auto overhead = [&] {
        const engine::Vector3 feet = aimed->GetTransform().Position();
        // The 10 units of setback keep the view from being exactly vertical, where a look rotation
        // has no clear up direction.
        camera.GetTransform().SetPosition(feet + engine::Vector3{0.0f, 40.0f, -10.0f});
        camera.GetTransform().LookAt(feet);
    };

    hud.OnSwitchDroneWeaponType().Execute(DroneWeaponType::ArtilleryStrike);
    for (int frame = 0; frame < 3; ++frame) {
        // Placed again before each step, so a move of the camera or the enemy during the previous
        // step does not spoil the aim.
        overhead();
        world.Step();
    }
    ASSERT_TRUE(strike.HasAimed());
    ASSERT_TRUE(strike.aimTarget->ActiveSelf()) << "the marker shows where the strike will land";
    const engine::Vector3 point = strike.AimPoint();
    EXPECT_LT((point - aimed->GetTransform().Position()).Magnitude(), 2.0f);

    // Who the strike should reach, judged before it lands the way the registry judges: live, active, not
    // the player's, its collider's closest point within 30.
    struct Target {
        // Tells whether the target still exists. The raw pointer below may be used only after this
        // has been checked, and the path is copied so a vanished target can still be named.
        engine::Ref<engine::Component> life;
        IDamageble* damageble;
        std::string path;
        float hpBefore;
        bool struck;
    };
    std::vector<Target> targets;
    // Callers pass the same object twice, once as a component for its game object and once as
    // something that takes damage.
    const auto add = [&](engine::Component& component, IDamageble& each) {
        const bool live = component.GetGameObject().ActiveInHierarchy() && !each.IsDead();
        // Distance runs to the nearest point, not the centre: a building centred 35 away with a
        // wall at 28 counts as in range, and exactly 30 does too.
        const bool inRange = (each.CharacterTransform(point) - point).Magnitude() <= 30.0f;
        targets.push_back({engine::Ref<engine::Component>(&component), &each,
                           component.GetGameObject().Path(), each.HP(),
                           live && inRange && each.Team() != Team::Player});
    };
    for (auto* unit : InScene<Scripts::Units::UnitController>(*battlefield)) add(*unit, *unit);
    for (auto* building : InScene<Scripts::Building::BuildingController>(*battlefield))
        add(*building, *building);

    hud.artilleryStrikeShootBtn->Press();
    // Read before any step, so the ammo has to drop during the press itself.
    EXPECT_EQ(data.Data().GetSpecialWeaponItemData(DroneWeaponType::ArtilleryStrike)->AmmoCount, 2);
    // 3.1 * 60 gives 186 steps, just over three seconds at 60 steps a second.
    world.Step(static_cast<int>(3.1 * 60));
    EXPECT_FALSE(strike.aimTarget->ActiveSelf()) << "the press went back to the gun";

    int struck = 0;
    for (const Target& target : targets) {
        SCOPED_TRACE(target.path);
        struck += target.struck ? 1 : 0;
        // Exactly 38 health is a kill, while a target with 50 must survive with 12.
        const bool killed = target.struck && target.hpBefore <= 38.0f;
        if (!target.life) {
            EXPECT_TRUE(killed) << "gone without being killed by the strike";
            continue;
        }
        if (killed) {
            EXPECT_TRUE(target.damageble->IsDead());
        } else if (target.struck) {
            EXPECT_FLOAT_EQ(target.damageble->HP(), target.hpBefore - 38.0f);
        } else {
            EXPECT_FLOAT_EQ(target.damageble->HP(), target.hpBefore);
        }
    }
    // Without this, a strike that was predicted to reach nobody would pass the loop above.
    EXPECT_GE(struck, 1);
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr(" failed on "))));
}

}  // namespace
}  // namespace Game::Scenarios::Testing
