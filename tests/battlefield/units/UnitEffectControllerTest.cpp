/*
 * Checks the visual effects of a vehicle: the muzzle flash, and the explosion and fire spawned
 * when it blows up. The fixture builds a turned truck with the controller on a child object and
 * fills a configuration with small templates made in code. Spawned effects are recognised by
 * object name, either among the scene's roots or under a given parent, and a captured log shows
 * whether a kind was missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/units/UnitEffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/configs/EffectsConfig.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Units::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Compares by distance, since rotated directions seldom match exactly.
bool Close(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(a, b) < 1e-4f;
}

// An effect template: a tilted root with a particle system, named after its kind.
engine::ParticleEffectHandle EffectTemplate(std::string name) {
    engine::ParticleEffectHandle handle;
    handle.path = name + ".json";
    handle.asset = std::make_shared<engine::ObjectTemplate>(name, [](engine::GameObject& root) {
        // The tilt makes a spawned effect that kept its template's rotation show up in the facing
        // check.
        root.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        root.AddComponent<engine::ParticleSystem>();
    });
    return handle;
}

Configs::Effect EffectOf(Configs::EffectType type, std::string name) {
    Configs::Effect effect;
    effect.effectType = type;
    effect.system = EffectTemplate(std::move(name));
    return effect;
}

// A vehicle at (3, 0, 4) turned about Y, its effect controller on a child with a flash.
class UnitEffectControllerTest : public ::testing::Test {
protected:
    UnitEffectControllerTest() {
        // The rocket explosion is there as a decoy: if a vehicle explosion picked it, an extra
        // root name would appear. The transport explosion stands last so that one test can drop it
        // with pop_back.
        config.effects = {EffectOf(Configs::EffectType::RocketExplosion, "RocketBoom"),
                          EffectOf(Configs::EffectType::TransportBurning, "Burning"),
                          EffectOf(Configs::EffectType::TransportExplosion, "Explosion")};
        engine::GameObject& vehicle = InactiveRoot(Root("Truck"));
        vehicle.GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
        // Turned so that an effect inheriting the vehicle's rotation would fail the check for no
        // rotation.
        vehicle.GetTransform().SetEulerAngles({0.0f, 70.0f, 0.0f});
        engine::GameObject& effects = vehicle.CreateChild("Effects");
        controller = &AddInjected<UnitEffectController>(effects, config);
        flash = &effects.CreateChild("Flash").AddComponent<engine::ParticleSystem>();
        // Without this the flash could already be playing when the vehicle wakes, and the
        // IsPlaying checks would prove nothing.
        flash->SetPlayOnAwake(false);
        controller->SetFireEffectSystem(flash);
        vehicle.SetActive(true);
    }

    engine::GameObject& Root(std::string name) {
        return world.GetSceneManager().StartScene().CreateRoot(std::move(name));
    }

    // Names keep the order of the scene's root list, so a comparison also checks that the
    // explosion comes before the fire.
    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots()) {
            names.push_back(root->Name());
        }
        return names;
    }

    // Declared before the world, so it is capturing while the world is built and is destroyed
    // after it.
    engine::LogCapture log;
    engine::World world;
    Configs::EffectsConfig config;
    UnitEffectController* controller = nullptr;
    engine::ParticleSystem* flash = nullptr;
};

TEST_F(UnitEffectControllerTest, TheFlashTurnsAlongTheDirectionAndPlays) {
    // Only the direction matters, not the length: (0, 0, -4) must face the flash along the unit
    // vector back.
    controller->FireEffect({0.0f, 0.0f, -4.0f});
    EXPECT_TRUE(flash->IsPlaying());
    EXPECT_TRUE(Close(flash->GetTransform().Forward(), engine::Vector3::back));

    // No direction to face: the flash keeps its facing.
    flash->Stop();
    controller->FireEffect(engine::Vector3::zero);
    EXPECT_TRUE(flash->IsPlaying());
    EXPECT_TRUE(Close(flash->GetTransform().Forward(), engine::Vector3::back));

    flash->Stop();
    // The call without a direction also leaves the facing from the first shot in place.
    controller->FireEffect();
    EXPECT_TRUE(flash->IsPlaying());
    EXPECT_TRUE(Close(flash->GetTransform().Forward(), engine::Vector3::back));
}

TEST_F(UnitEffectControllerTest, AVehicleExplosionIsAnExplosionThenAFireAtItsPositionWithNoRotation) {
    controller->ExplosionEffect();

    EXPECT_THAT(RootNames(), ElementsAre("Truck", "Explosion", "Burning"));
    for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots()) {
        if (root->Name() == "Truck") {
            continue;
        }
        EXPECT_TRUE(Close(root->GetTransform().Position(), {3.0f, 0.0f, 4.0f})) << root->Name();
        EXPECT_TRUE(Close(root->GetTransform().Forward(), engine::Vector3::forward)) << root->Name();
        EXPECT_TRUE(root->GetComponent<engine::ParticleSystem>()->IsPlaying()) << root->Name();
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(UnitEffectControllerTest, AKindMissingFromTheConfigurationIsLoggedAndTheOtherStillComes) {
    // Removes the transport explosion after the controller was given the configuration, so the
    // controller has to see the change at the time of the call.
    config.effects.pop_back();
    controller->ExplosionEffect();

    EXPECT_THAT(RootNames(), ElementsAre("Truck", "Burning"));
    // Stops the test here if nothing was logged, because the next lines index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    // The message must name both the controller's object path and the missing kind.
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("Truck/Effects"));
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("TransportExplosion"));
}

TEST_F(UnitEffectControllerTest, TheFireAloneGoesUnderAParent) {
    engine::GameObject& wreck = Root("Wreck");
    // Given a parent, the controller spawns only the fire, as its child; the scene gains no root
    // and no explosion.
    controller->ExplosionEffect(wreck.GetTransform());

    ASSERT_EQ(wreck.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(wreck.GetTransform().GetChild(0).GetGameObject().Name(), "Burning");
    EXPECT_THAT(RootNames(), ElementsAre("Truck", "Wreck"));
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
