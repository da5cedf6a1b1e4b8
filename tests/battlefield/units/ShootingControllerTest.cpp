/*
 * Checks a soldier's weapon in a small world: shots at targets, bursts at the player, and the
 * poses of its rifle. Shoot finds its target through the detector, which reads the fake container,
 * deals the damage and then starts the flash; ShootInPlayer needs no target and plays the next
 * burst effect. Both depend on CanShoot, and Shoot also on the side and damage given to Setup. The
 * effects start silent, so a playing one proves that the weapon started it, and the captured log
 * shows which failures were reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/configs/EffectsConfig.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Units::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Neither waking nor creation may leave the effect playing, or IsPlaying would say nothing about
// the weapon.
engine::ParticleSystem& StillEffect(engine::GameObject& object) {
    engine::ParticleSystem& effect = object.AddComponent<engine::ParticleSystem>();
    effect.SetPlayOnAwake(false);
    effect.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return effect;
}

// Absorbs float rounding in positions and directions; for Euler angles the same limit is in
// degrees.
bool Near(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(a, b) < 1e-4f;
}

// Soldier at the origin; its weapon at (0, 1, 0) with three bursts, a rifle, and a flash on the effects
// child; the camera at (0, 1, -10).
class ShootingControllerTest : public ::testing::Test {
protected:
    ShootingControllerTest() {
        world.AddSystem<engine::CameraSystem>();
        engine::GameObject& cameraObject = Root("Main Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 1.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();

        // The soldier stays inactive until its parts are injected and wired, so that they first
        // run with their references in place.
        engine::GameObject& soldier = InactiveRoot(Root("Soldier"));
        detector = &AddInjected<UnitDetector>(soldier.CreateChild("Detector"), container);
        engine::GameObject& effects = soldier.CreateChild("Effects");
        effectController = &AddInjected<UnitEffectController>(effects, effectsConfig);
        flash = &StillEffect(effects.CreateChild("Flash"));
        effectController->SetFireEffectSystem(flash);

        engine::GameObject& weaponObject = soldier.CreateChild("Weapon");
        weaponObject.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        rifle = &weaponObject.CreateChild("Rifle").GetTransform();
        std::vector<engine::Ref<engine::ParticleSystem>> systems;
        for (int i = 0; i < 3; ++i) {
            bursts.push_back(&StillEffect(weaponObject.CreateChild("Burst" + std::to_string(i))));
            systems.emplace_back(bursts.back());
        }
        weapon = &AddInjected<ShootingController>(weaponObject, *camera, *detector, *effectController);
        // The weapon takes over the list of references; `bursts` keeps plain pointers in the same
        // order, so an index names the same effect in both.
        weapon->SetPlayerShootSystems(std::move(systems));
        weapon->SetRiffle(rifle);
        weapon->shootRifflePosition = {0.1f, 0.2f, 0.3f};
        weapon->shootRiffleEuler = {0.0f, 90.0f, 0.0f};
        weapon->defaultRifflePosition = {-0.1f, 0.0f, 0.0f};
        weapon->defaultRiffleEuler = {10.0f, 0.0f, 0.0f};
        soldier.SetActive(true);
        // One frame with the camera in place, which the first check of the bursts' facing relies
        // on.
        world.Step();
    }

    engine::GameObject& Root(std::string name) {
        return world.GetSceneManager().StartScene().CreateRoot(std::move(name));
    }

    // Adding the target to the container is what lets the detector find it; standing in the scene
    // is not enough.
    FakeTarget& Target(Team team, engine::Vector3 position, float hp) {
        engine::GameObject& object = Root("Target" + std::to_string(container.targets.size()));
        object.GetTransform().SetPosition(position);
        FakeTarget& target = object.AddComponent<FakeTarget>(team, hp);
        container.targets.push_back(&target);
        return target;
    }

    // Which bursts play, stopping them all afterwards.
    std::vector<int> PlayingBursts() {
        std::vector<int> playing;
        for (std::size_t i = 0; i < bursts.size(); ++i) {
            if (bursts[i]->IsPlaying()) {
                playing.push_back(static_cast<int>(i));
            }
            // Stopping each burst here means the next call reports only what was started since
            // this one.
            bursts[i]->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
        return playing;
    }

    // Declared before the world, so it also catches what is logged while the fixture is built and
    // outlives the world.
    engine::LogCapture log;
    engine::World world;
    FakeUnitsContainer container;
    Configs::EffectsConfig effectsConfig;
    engine::Camera* camera = nullptr;
    UnitDetector* detector = nullptr;
    UnitEffectController* effectController = nullptr;
    engine::ParticleSystem* flash = nullptr;
    engine::Transform* rifle = nullptr;
    std::vector<engine::ParticleSystem*> bursts;
    ShootingController* weapon = nullptr;
};

TEST_F(ShootingControllerTest, AShotHitsTheNearestTargetOfItsSideForItsDamageAndFlashesTowardsIt) {
    struct Case {
        const char* shooter;
        float damage;
        float hpLeft;
    };
    for (const Case& c : {Case{"turret", 3.0f, 7.0f}, Case{"soldier", 1.0f, 9.0f}}) {
        // Both cases share one world. Without this the first case's enemy, at the same distance,
        // would still compete for the second shot.
        container.targets.clear();
        // The flash of the previous case must not pass for this one's.
        flash->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        FakeTarget& enemy = Target(Team::Enemies, {10.0f, 1.0f, 0.0f}, 10.0f);
        // The ally is nearer, at 2 against 10, so the shot reaches the enemy only if the side is
        // checked before the distance.
        FakeTarget& ally = Target(Team::Player, {2.0f, 1.0f, 0.0f}, 10.0f);
        weapon->Setup(Team::Enemies, c.damage);
        weapon->CanShoot = true;

        weapon->Shoot();

        // Starting from 10, a damage of 3 leaves 7 and a damage of 1 leaves 9.
        EXPECT_EQ(enemy.HP(), c.hpLeft) << c.shooter;
        ASSERT_EQ(enemy.hits.size(), 1u) << c.shooter;
        // The hit names the weapon's position, one unit above the soldier's origin.
        EXPECT_EQ(enemy.hits[0].source, engine::Vector3(0.0f, 1.0f, 0.0f)) << c.shooter;
        EXPECT_FALSE(enemy.hits[0].isRocket) << c.shooter;
        EXPECT_TRUE(ally.hits.empty()) << c.shooter;
        EXPECT_TRUE(flash->IsPlaying()) << c.shooter;
        // Weapon and enemy are both at height 1, so the line between them is exactly +x. Measured
        // from height 0, where the flash was created, it would tilt upwards and miss the
        // tolerance.
        EXPECT_TRUE(Near(flash->GetTransform().Forward(), engine::Vector3::right)) << c.shooter;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ShootingControllerTest, NothingHappensWhileItCannotShootOrHasNoTarget) {
    FakeTarget& enemy = Target(Team::Enemies, {10.0f, 1.0f, 0.0f}, 10.0f);
    weapon->Setup(Team::Enemies, 1.0f);
    // An enemy is within reach here, so only the flag holds back the shot and the burst.
    weapon->CanShoot = false;
    weapon->Shoot();
    weapon->ShootInPlayer();
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_FALSE(flash->IsPlaying());
    EXPECT_TRUE(PlayingBursts().empty());

    weapon->CanShoot = true;
    // Now the flag allows a shot, but no target belongs to this side. That is an ordinary case, so
    // nothing is logged either.
    weapon->Setup(Team::Neutral, 1.0f);
    weapon->Shoot();
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_FALSE(flash->IsPlaying());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ShootingControllerTest, ATargetKilledByTheShotDiesInsideItAndTheFlashStillPointsAtIt) {
    FakeTarget& enemy = Target(Team::Enemies, {0.0f, 1.0f, 10.0f}, 1.0f);
    std::vector<std::string> journal;
    // Declared after the journal and so destroyed before it, as the callback writes to the journal
    // by reference.
    engine::CompositeDisposable subscriptions;
    // Records whether the flash was already playing at the moment of death, which tells the order
    // of the two inside one Shoot.
    subscriptions.Add(enemy.OnDeath().Subscribe(
        [&] { journal.push_back(flash->IsPlaying() ? "death after the flash" : "death"); }));
    weapon->Setup(Team::Enemies, 1.0f);
    weapon->CanShoot = true;

    weapon->Shoot();
    journal.push_back(flash->IsPlaying() ? "flash" : "no flash");

    // Plain "death" means the damage comes first and the flash after it, so the weapon must still
    // be able to aim at a target that has just died.
    EXPECT_THAT(journal, ElementsAre("death", "flash"));
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_TRUE(Near(flash->GetTransform().Forward(), engine::Vector3::forward));
}

TEST_F(ShootingControllerTest, AFailingShotIsLoggedWithTheWeaponAndTheNextShotWorks) {
    FakeTarget& enemy = Target(Team::Enemies, {10.0f, 1.0f, 0.0f}, 10.0f);
    weapon->Setup(Team::Enemies, 1.0f);
    weapon->CanShoot = true;
    // While this is set, a hit on the fake fails with this text.
    enemy.failure = "the target is broken";

    // The failure stays inside Shoot: a caller sees no exception, only one log entry with the
    // weapon's path and the reason.
    EXPECT_NO_THROW(weapon->Shoot());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("Soldier/Weapon"));
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("the target is broken"));
    // The hit comes before the flash, so a failed hit leaves the flash unplayed.
    EXPECT_FALSE(flash->IsPlaying());

    enemy.failure = nullptr;
    weapon->Shoot();
    // 10 less one damage: the failed shot took nothing, and it left the weapon able to fire.
    EXPECT_EQ(enemy.HP(), 9.0f);
    EXPECT_TRUE(flash->IsPlaying());
}

TEST_F(ShootingControllerTest, BurstsAtThePlayerTakeTurns) {
    weapon->CanShoot = true;
    std::vector<std::vector<int>> played;
    // One shot more than there are bursts, to see the turn come back to the first. No Setup and no
    // target are needed for this.
    for (int shot = 0; shot < 4; ++shot) {
        weapon->ShootInPlayer();
        played.push_back(PlayingBursts());
    }
    EXPECT_THAT(played, ElementsAre(ElementsAre(0), ElementsAre(1), ElementsAre(2), ElementsAre(0)));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ShootingControllerTest, ABurstWithNothingQueuedIsLogged) {
    engine::GameObject& object = InactiveRoot(Root("Turret"));
    // SetPlayerShootSystems is left out on purpose, so this weapon has no burst to take. It
    // borrows the soldier's detector and effects.
    ShootingController& bare = AddInjected<ShootingController>(object, *camera, *detector, *effectController);
    object.SetActive(true);
    world.Step();
    bare.CanShoot = true;

    // An empty queue is reported in the log and not thrown, even though shooting is allowed.
    EXPECT_NO_THROW(bare.ShootInPlayer());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("'Turret'"));
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("no burst effect"));
}

TEST_F(ShootingControllerTest, BurstsFaceTheCameraEveryFrame) {
    for (engine::ParticleSystem* burst : bursts) {
        // The weapon is at (0, 1, 0) and the camera at (0, 1, -10), so facing the camera means
        // facing -z.
        EXPECT_TRUE(Near(burst->GetTransform().Forward(), engine::Vector3::back));
    }
    camera->GetTransform().SetPosition({10.0f, 1.0f, 0.0f});
    // The facing follows the camera only when a frame runs; moving the camera alone does not turn
    // the bursts.
    world.Step();
    for (engine::ParticleSystem* burst : bursts) {
        EXPECT_TRUE(Near(burst->GetTransform().Forward(), engine::Vector3::right));
    }
    // A camera on the weapon itself gives no direction: the bursts keep their facing.
    camera->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    world.Step();
    for (engine::ParticleSystem* burst : bursts) {
        EXPECT_TRUE(Near(burst->GetTransform().Forward(), engine::Vector3::right));
    }
}

TEST_F(ShootingControllerTest, TheRifleTakesItsShootingAndDefaultPoses) {
    // True applies the shooting pose and false the default one, both in local space, so they hold
    // wherever the soldier stands.
    weapon->RiffleState(true);
    EXPECT_TRUE(Near(rifle->LocalPosition(), {0.1f, 0.2f, 0.3f}));
    EXPECT_TRUE(Near(rifle->LocalEulerAngles(), {0.0f, 90.0f, 0.0f}));
    weapon->RiffleState(false);
    EXPECT_TRUE(Near(rifle->LocalPosition(), {-0.1f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(rifle->LocalEulerAngles(), {10.0f, 0.0f, 0.0f}));

    rifle->SetLocalPosition({1.0f, 2.0f, 3.0f});
    rifle->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    // Saving goes the other way: the rifle's present local pose is copied into the weapon's
    // fields, to be applied by a later RiffleState.
    weapon->SaveShootingPosition();
    EXPECT_TRUE(Near(weapon->shootRifflePosition, {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(weapon->shootRiffleEuler, {0.0f, 45.0f, 0.0f}));
    weapon->SaveDefaultPosition();
    EXPECT_TRUE(Near(weapon->defaultRiffleEuler, {0.0f, 45.0f, 0.0f}));
}

TEST_F(ShootingControllerTest, AWeaponWithoutARifleChangesNoPoseAndStillShoots) {
    weapon->SetRiffle(nullptr);
    rifle->SetLocalPosition({5.0f, 5.0f, 5.0f});
    weapon->RiffleState(true);
    weapon->SaveShootingPosition();
    // Compared exactly, since a weapon that has let go of its rifle must not touch it at all.
    EXPECT_EQ(rifle->LocalPosition(), engine::Vector3(5.0f, 5.0f, 5.0f));
    // With no rifle to read, saving keeps the stored pose from the fixture and does not overwrite
    // it with zeros.
    EXPECT_TRUE(Near(weapon->shootRifflePosition, {0.1f, 0.2f, 0.3f}));

    FakeTarget& enemy = Target(Team::Enemies, {10.0f, 1.0f, 0.0f}, 10.0f);
    weapon->Setup(Team::Enemies, 1.0f);
    weapon->CanShoot = true;
    weapon->Shoot();
    weapon->ShootInPlayer();
    EXPECT_EQ(enemy.HP(), 9.0f);
    // The first burst plays, so neither shots nor bursts depend on the rifle.
    EXPECT_THAT(PlayingBursts(), ElementsAre(0));
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
