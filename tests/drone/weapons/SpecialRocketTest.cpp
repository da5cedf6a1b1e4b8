/*
 * Drives the special rocket from the HUD button to its explosion and checks the charge, camera,
 * touch lock, sounds, views and controls on the way. Ready builds the rig, then an environment
 * scope with the views, then a launcher scope below it that runs the controller. A press makes the
 * rocket at the launch point at once, and the following frame starts its view, which holds the
 * camera and steers the rocket. Later steps carry the flight to its end by time, by a direct Boom
 * or by destroying the object. Frames last 1/8 s, and the timing checks count in them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/units/UnitDetector.h"
#include "drone/camera/ImpulseController.h"
#include "drone/view/VolumeController.h"
#include "drone/weapons/Rocket.h"
#include "drone/weapons/SpecialRocketController.h"
#include "drone/weapons/SpecialRocketView.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Destroy.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ScopeObjects.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visual/Material.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/PostProcessVolume.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/sound/ISoundController.h"
#include "tests/drone/camera/RigFixture.h"

namespace Game::Scripts::Drone::Testing {
namespace {

// The flight sound's start and stop, in order.
class FlightSounds final : public Infrastructure::ISoundController {
public:
    void PlayEnemyCarDeathSound() override {}
    void PlayAllyDeathSound() override {}
    void LobbyDroneChooseSound() override {}
    void LobbyMachineGunChooseSounds() override {}
    void LobbyRocketChooseSounds() override {}
    void StartSpecialDroneMovementSound() override { journal.emplace_back("start"); }
    void StopSpecialDroneMovementSound() override { journal.emplace_back("stop"); }
    void ExploreSound(const engine::Vector3&, const engine::SoundRef&) override {}
    void RocketDetection() override {}
    void RocketAiming() override {}
    void StopRocketStateSounds() override {}
    void MultyplayRocketSelectSound() override {}

    // Calls other than start and stop leave no trace here. The explosion sound is recorded
    // elsewhere, in sounds.played, which KamikazeBooms reads.
    std::vector<std::string> journal;
};

// Builds the effect in code, as an object of the given name with a particle system on it.
engine::ParticleEffectHandle EffectNamed(const std::string& name) {
    engine::ParticleEffectHandle handle;
    handle.path = "templates/effects/" + name + ".json";
    handle.asset = std::make_shared<engine::ObjectTemplate>(
        name, [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    return handle;
}

// The camera rig of the rig fixture with physics, the environment's two views, a launch point 50 m up
// looking along +z, and the special rocket's template (trigger body, detector, rocket and view) launched
// by the controller in a scope of its own below the rig's, as the gameplay scope would.
class SpecialRocket : public RigFixture {
protected:
    class EnvironmentInstaller final : public engine::di::IInstaller {
    public:
        explicit EnvironmentInstaller(SpecialRocket& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            // The HUD comes from MakeRig, so this scope can be installed only after the rig
            // exists.
            builder.BindInstance(*fixture.hud);
        }

    private:
        SpecialRocket& fixture;
    };

    class LauncherInstaller final : public engine::di::IInstaller {
    public:
        explicit LauncherInstaller(SpecialRocket& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            // The controller, impulses and views are pointers that Ready fills in. They must be
            // set before this installer runs, or null would be dereferenced.
            builder.BindInstance(*fixture.controller);
            builder.BindInstance(*fixture.impulses);
            builder.BindInstance(*fixture.views);
            builder.BindInstance<Infrastructure::ISoundController>(fixture.flightSounds);
            builder.BindInstance(fixture.effects);
            builder.BindInstance(fixture.world.GetServices().GetLayers());
            // Exactly one input is bound: the real one when the rig was made with player input,
            // otherwise the scripted one whose velocity the tests set.
            if (fixture.usePlayerInput) {
                builder.BindInstance<IInput>(fixture.playerInput);
            } else {
                builder.BindInstance<IInput>(fixture.input);
            }
            builder.BindInstance<Infrastructure::ILevelUnitsContainer>(fixture.units);
            builder.BindInterfaces<SpecialRocketController>();
        }

    private:
        SpecialRocket& fixture;
    };

    SpecialRocket() {
        // These components arrive through templates that scopes instantiate, so each needs an
        // injector registered before the first instantiation.
        injectors.Add<VolumeController>();
        injectors.Add<Rocket>();
        injectors.Add<SpecialRocketView>();
        injectors.Add<Units::UnitDetector>();
        effects.effects = {{Configs::EffectType::RocketIdle, EffectNamed("Idle")},
                           {Configs::EffectType::RocketExplosion, EffectNamed("Explosion")}};
        playerConfig.specialProjectileSensitivity = {0.5f, 0.25f};
        playerConfig.emissionColor = engine::Color::green;
        // Battlefield and soldier surfaces get separate materials, because the flight turns off
        // the glow of the first and must leave the second alone.
        battlefieldMaterial.asset = std::make_shared<engine::Material>("buildings");
        soldierMaterial.asset = std::make_shared<engine::Material>("soldier");
        playerConfig.volumeMaterials = {battlefieldMaterial};
        playerConfig.volumeMaterialsHumanoid = {soldierMaterial};
        playerConfig.specialRocket.path = "templates/special/test_rocket.json";
        // The template is a member with an initializer, so it is already built when this
        // constructor body runs.
        playerConfig.specialRocket.asset = rocketTemplate;
        dronesConfig.specialRocketSoundExplosion.path = "kamikazeBoom";
        engine::Layers& layers = world.GetServices().GetLayers();
        layers.Define(buildingLayer, Rocket::BuildingLayerName);
        layers.Define(rocketLayer, "Rocket");
        // Rockets ignore each other. Two launched in a row are both held at the same launch point
        // and would otherwise overlap there.
        layers.Collisions().SetCollides(rocketLayer, rocketLayer, false);
        // Two charges: enough for one launch to leave a visible remainder, and for two launches to
        // reach exactly zero.
        data.SetCharges(DroneWeaponType::SpecialRocket, 2);
    }

    // The world ends while the stand-ins the flying rockets call still live.
    ~SpecialRocket() override { world.Quit(); }

    // The rig, the views and the launcher made and started; the HUD's kamikaze button is live.
    void Ready(bool withLaunchPoint = true, const RigOptions& options = {}) {
        // The rig comes first, since the scopes below bind its HUD and controller.
        MakeRig(options);
        engine::SceneRoots& scene = world.GetSceneManager().StartScene();
        engine::GameObject& rig = scene.CreateRoot("Impulses");
        impulses = &rig.AddComponent<ImpulseController>();
        // Sources are indexed by ImpulseType. Resizing to the Explosion index plus one makes
        // back() the Explosion slot, the one filled here.
        impulses->_sources.resize(static_cast<std::size_t>(ImpulseType::Explosion) + 1);
        impulses->_sources.back() = rig.AddComponent<engine::ImpulseSource>();
        if (withLaunchPoint) {
            launchPoint = &scene.CreateRoot("Launch");
            // The controller finds the launch point by this tag, so leaving the object out is
            // enough to test a missing launch point.
            launchPoint->SetTag(SpecialRocketController::LaunchPointTag);
            launchPoint->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
        }
        // Both volumes start at weight 0. The tests read them by index, where 1 is the night view.
        const engine::ObjectTemplate viewsTemplate("Views", [](engine::GameObject& root) {
            root.AddComponent<VolumeController>();
            root.CreateChild("Colour").AddComponent<engine::PostProcessVolume>(engine::ColorGrade{}, 0.0f);
            root.CreateChild("Night").AddComponent<engine::PostProcessVolume>(engine::ColorGrade{}, 0.0f);
        });
        environment =
            std::make_unique<engine::di::Scope>("environment", application, engine::di::ScopeObjects::None());
        environment->Install(environmentInstaller);
        environment->Build();
        // Made through the environment scope so that the controller gets its injected HUD, and
        // before the launcher scope, which binds the result.
        views = environment->Instantiate(viewsTemplate).GetComponent<VolumeController>();
        // A child of the environment scope, so what is bound there, such as the HUD, can be
        // resolved here too.
        launcher =
            std::make_unique<engine::di::Scope>("launcher", *environment, engine::di::ScopeObjects::None());
        launcher->Install(launcherInstaller);
        launcher->Build();
        // Initialize starts the bound controller, and the step after it gives newly made objects
        // their first frame. A button press before this point would find no launcher listening.
        launcher->Initialize();
        world.Step();
    }

    // The kamikaze button pressed, then the frame that starts the view.
    void Launch() {
        hud->controlledRocketBtn->Press();
        world.Step();
    }

    // Returns the first living rocket among the scene roots and skips those that have exploded but
    // are still in the scene. With two rockets in flight it gives just one of them.
    Rocket* FlyingRocket() {
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots()) {
            if (auto* rocket = root->GetComponent<Rocket>(); rocket && !rocket->IsDead()) return rocket;
        }
        return nullptr;
    }
    SpecialRocketView* View() {
        Rocket* rocket = FlyingRocket();
        return rocket ? rocket->GetComponent<SpecialRocketView>() : nullptr;
    }
    // Counts roots alone. The pitch holder hangs under the yaw holder, so it does not add to the
    // count while it is attached.
    int Count(const std::string& name) {
        int count = 0;
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots())
            count += root->Name() == name;
        return count;
    }
    float Weight(std::size_t index) const { return views->Volumes()[index]->Weight(); }
    bool Glows(const engine::MaterialHandle& material) const {
        return material.Get().IsKeywordEnabled(engine::Material::emissionKeyword);
    }
    // The sound's name is the path set for the special rocket's explosion in the fixture
    // constructor.
    int KamikazeBooms() const {
        int count = 0;
        for (const std::string& sound : sounds.played) count += sound == "kamikazeBoom";
        return count;
    }

    static constexpr int buildingLayer = 6;
    // Static and constexpr, so the template's lambda below can use it without capturing the
    // fixture.
    static constexpr int rocketLayer = 15;

    // Layer, body and detector are set up before Rocket and its view are added. The trigger sphere
    // reports contacts without pushing anything, and gravity is off because the rocket drives its
    // own flight.
    std::shared_ptr<const engine::ObjectTemplate> rocketTemplate =
        std::make_shared<const engine::ObjectTemplate>("Special Rocket", [](engine::GameObject& root) {
            root.SetLayer(rocketLayer);
            root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            auto& sphere = root.AddComponent<engine::SphereCollider>();
            sphere.SetRadius(0.2f);
            sphere.SetIsTrigger(true);
            root.CreateChild("Detector").AddComponent<Units::UnitDetector>();
            root.AddComponent<Rocket>();
            root.AddComponent<SpecialRocketView>();
        });
    // Added to the world while the members are initialised, so physics is running before a test
    // makes its first object.
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    // Presses from the test body make their tweens and delays on this world, as inside a frame.
    engine::CurrentWorldScope current = world.MakeCurrent();
    Configs::EffectsConfig effects;
    FlightSounds flightSounds;
    engine::MaterialHandle battlefieldMaterial;
    engine::MaterialHandle soldierMaterial;
    ImpulseController* impulses = nullptr;
    VolumeController* views = nullptr;
    engine::GameObject* launchPoint = nullptr;
    EnvironmentInstaller environmentInstaller{*this};
    LauncherInstaller launcherInstaller{*this};
    // Declared before the launcher on purpose: members are destroyed in reverse order, so the
    // child scope ends before its parent.
    std::unique_ptr<engine::di::Scope> environment;
    std::unique_ptr<engine::di::Scope> launcher;
};

TEST_F(SpecialRocket, a_launch_holds_the_rocket_at_the_launch_point_spends_a_charge_and_takes_the_camera) {
    Ready();
    launchPoint->GetTransform().SetEulerAngles({10.0f, 30.0f, 0.0f});
    // A baseline, because the setup may have saved already. The launch must add exactly one save.
    const std::size_t saves = data.saved.size();
    // Pressed without the step that Launch would add, so the checks below see what the press does
    // at once, before the rocket's view has started.
    hud->controlledRocketBtn->Press();

    Rocket* rocket = FlyingRocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_NEAR((rocket->GetTransform().Position() - engine::Vector3{0.0f, 50.0f, 0.0f}).Magnitude(), 0.0f,
                1e-4f);
    EXPECT_NEAR((rocket->Direction() - launchPoint->GetTransform().Forward()).Magnitude(), 0.0f, 1e-5f);
    EXPECT_FALSE(rocket->IsActive()) << "held";
    EXPECT_FLOAT_EQ(rocket->Speed(), 30.0f);
    EXPECT_FLOAT_EQ(rocket->Damage(), 100.0f);
    // The detector's radius is read on the rocket's child, which shows that the delayed start
    // passed the blast radius on to it.
    EXPECT_FLOAT_EQ(rocket->GetComponentInChildren<Units::UnitDetector>()->Radius(), 30.0f);
    EXPECT_EQ(rocket->CurrentTeam(), Units::Team::Player);
    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), 1);
    ASSERT_EQ(data.saved.size(), saves + 1);
    EXPECT_EQ(data.saved.back().GetSpecialWeaponItemData(DroneWeaponType::SpecialRocket)->AmmoCount, 1);
    EXPECT_EQ(hud->specialRocketNumberLbl->GetText(), "x1");
    EXPECT_FLOAT_EQ(hud->specialRocketRelatedGroup->Alpha(), 0.0f);
    EXPECT_EQ(flightSounds.journal, (std::vector<std::string>{"start"}));

    // The view starts in this frame. Its holders, the camera switch and the touch lock are checked
    // only from here on.
    world.Step();
    SpecialRocketView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->PitchHolder(), nullptr);
    EXPECT_EQ(view->PitchHolder()->Name(), SpecialRocketView::PitchHolderName);
    // Pitch sits under yaw, so turning sideways carries the pitch along and the two angles stay
    // apart.
    EXPECT_EQ(view->PitchHolder()->GetTransform().Parent(), &view->YawHolder()->GetTransform());
    EXPECT_NEAR(engine::Quaternion::Angle(view->PitchHolder()->GetTransform().Rotation(),
                                          launchPoint->GetTransform().Rotation()),
                0.0f, 1e-2f);
    EXPECT_EQ(controlledRocketCamera->Follow(), &view->PitchHolder()->GetTransform());
    EXPECT_EQ(states->LiveChild(), controlledRocketCamera);
    EXPECT_EQ(journal.back(), "Weapon:SpecialRocket");
    EXPECT_TRUE(input.InputIsLocked());
}

TEST_F(SpecialRocket, touch_steers_nothing_for_three_seconds_then_turns_the_rocket_each_physics_step) {
    Ready();
    Launch();
    Rocket* rocket = FlyingRocket();
    ASSERT_NE(rocket, nullptr);
    SpecialRocketView& view = *View();
    // Touch is already moving while the lock holds, so any leak through the lock would show as a
    // turned holder.
    input.velocity = {40.0f, 20.0f};
    // With the frame inside Launch this makes 23 frames, or 2.875 s, one frame short of the 3 s
    // lock.
    Seconds(2.75);
    EXPECT_TRUE(input.InputIsLocked());
    EXPECT_NEAR(engine::Quaternion::Angle(view.PitchHolder()->GetTransform().Rotation(),
                                          engine::Quaternion::identity),
                0.0f, 1e-3f)
        << "a locked touch moves nothing";
    EXPECT_NEAR((rocket->GetTransform().Position() - engine::Vector3{0.0f, 50.0f, 0.0f}).Magnitude(), 0.0f,
                1e-3f);

    // Three more frames reach 3.25 s, past the end of the lock, with the same touch still held.
    Seconds(0.375);
    EXPECT_FALSE(input.InputIsLocked());
    // Right turns right, up lifts the nose; each physics step turns by the frame's movement.
    const engine::Vector3 heading = view.PitchHolder()->GetTransform().Forward();
    EXPECT_GT(heading.x, 0.0f);
    EXPECT_GT(heading.y, 0.0f);
    // With touch at rest the holder stops turning, so the rocket's direction can settle on the
    // holder's heading before the two are compared.
    input.velocity = {};
    Seconds(0.5);
    ASSERT_TRUE(rocket->IsActive());
    EXPECT_NEAR((rocket->Direction() - view.PitchHolder()->GetTransform().Forward()).Magnitude(), 0.0f,
                1e-4f);
    // At speed 30 the rocket covers 3.75 units in a frame of 1/8 s, so a tolerance of 1 would
    // expose a holder lagging by a whole frame.
    EXPECT_NEAR((view.YawHolder()->GetTransform().Position() - rocket->GetTransform().Position()).Magnitude(),
                0.0f, 1.0f)
        << "the yaw holder rides with the rocket";
}

TEST_F(SpecialRocket,
       a_rocket_meeting_nothing_explodes_twenty_seconds_after_its_view_started_then_the_view_returns) {
    Ready();
    Launch();
    Rocket* rocket = FlyingRocket();
    ASSERT_NE(rocket, nullptr);
    const engine::Ref<Rocket> flying(rocket);
    // The view counts its first frame, the one it started in: 159 frames of 1/8 s are 19.875 s.
    Seconds(19.75);
    ASSERT_TRUE(flying) << "still flying";
    EXPECT_FLOAT_EQ(View()->Timer(), 19.875f);
    EXPECT_EQ(KamikazeBooms(), 0);
    // The 160th frame brings the timer to 20 s, and the rocket explodes and disappears within that
    // same step.
    world.Step();
    EXPECT_FALSE(flying);
    EXPECT_EQ(KamikazeBooms(), 1);
    EXPECT_EQ(flightSounds.journal, (std::vector<std::string>{"start", "stop"}));
    EXPECT_FLOAT_EQ(hud->specialRocketRelatedGroup->Alpha(), 1.0f);
    // The holder outlives the rocket, because the camera goes on following it until the view
    // returns.
    EXPECT_EQ(Count(SpecialRocketView::YawHolderName), 1);

    journal.clear();
    // 23 frames are 2.875 s, still short of the 3 s wait, so no weapon change may appear. The next
    // two frames pass it.
    Seconds(2.875);
    EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
    EXPECT_EQ(states->LiveChild(), controlledRocketCamera);
    Seconds(0.25);
    EXPECT_EQ(journal, (std::vector<std::string>{"Weapon:MachineGun"}));
    // The weapon changes first. The camera switch and the removal of the holders are checked one
    // frame later.
    world.Step();
    EXPECT_EQ(states->LiveChild(), machineGunCamera);
    EXPECT_EQ(Count(SpecialRocketView::YawHolderName), 0);
    EXPECT_EQ(Count(SpecialRocketView::PitchHolderName), 0);
}

TEST_F(SpecialRocket, the_night_view_is_off_for_the_flight_and_back_at_the_explosion) {
    Ready();
    hud->switchCameraColor->Press();
    // Gives the switch to the night view time to finish blending, so that its weight is exactly 1
    // before the launch.
    Seconds(1.5);
    ASSERT_EQ(Weight(1), 1.0f);
    ASSERT_TRUE(Glows(battlefieldMaterial));
    Launch();
    EXPECT_EQ(Weight(0), 0.0f);
    EXPECT_EQ(Weight(1), 0.0f);
    EXPECT_FALSE(Glows(battlefieldMaterial));
    EXPECT_TRUE(Glows(soldierMaterial)) << "only the battlefield keyword goes";

    // Checked right after the explosion with no step between, so the night view must return at
    // once and not through a blend.
    FlyingRocket()->Boom();
    EXPECT_EQ(Weight(1), 1.0f);
    EXPECT_TRUE(Glows(battlefieldMaterial));
}

TEST_F(SpecialRocket, kamikaze_controls_stay_hidden_when_the_battle_ended_during_the_flight) {
    Ready();
    Launch();
    // The end of the battle arrives during the flight. The explosion still sounds, but it must not
    // bring the controls back.
    levelEvents.OnGameEnd().Execute(true);
    FlyingRocket()->Boom();
    EXPECT_FLOAT_EQ(hud->specialRocketRelatedGroup->Alpha(), 0.0f);
    EXPECT_EQ(KamikazeBooms(), 1);
}

TEST_F(SpecialRocket, a_rocket_gone_without_its_explosion_stops_its_flight_sound_and_frees_touch) {
    RigOptions realTouch;
    // Uses the real input so that the lock being released is the real one.
    realTouch.playerInput = true;
    Ready(true, realTouch);
    Launch();
    ASSERT_TRUE(playerInput.InputIsLocked());
    // Removes the object without Boom, as when something else destroys it. Cleanup then has to
    // come from the rocket's removal and not from its explosion.
    engine::Destroy(FlyingRocket()->GetGameObject());
    world.Step();
    EXPECT_EQ(flightSounds.journal, (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(KamikazeBooms(), 0);
    EXPECT_FALSE(playerInput.InputIsLocked()) << "the lock went with the rocket, long before its 3 s";
}

TEST_F(SpecialRocket, each_press_launches_its_own_rocket_and_spends_its_own_charge) {
    Ready();
    Launch();
    Launch();
    int rockets = 0;
    // Counted over the roots, since FlyingRocket would stop at the first one.
    for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots())
        rockets += root->GetComponent<SpecialRocketView>() != nullptr;
    EXPECT_EQ(rockets, 2);
    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), 0);
}

TEST_F(SpecialRocket, without_a_launch_point_nothing_is_launched_or_spent) {
    // Capturing starts before Ready, so the message is caught whether it is written at startup or
    // at the press.
    engine::LogCapture log;
    Ready(false);
    hud->controlledRocketBtn->Press();
    EXPECT_EQ(FlyingRocket(), nullptr);
    // The charge is spent only with an actual launch, so both are still there.
    EXPECT_EQ(data.Charges(DroneWeaponType::SpecialRocket), 2);
    EXPECT_TRUE(log.Contains("no active object tagged \"SpecRocket\""));
    EXPECT_TRUE(flightSounds.journal.empty());
}

}  // namespace
}  // namespace Game::Scripts::Drone::Testing
