#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "drone/camera/ImpulseController.h"
#include "drone/weapons/MachineGunController.h"
#include "engine/audio/IAudioManager.h"
#include "engine/core/Destroy.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeObjects.h"
#include "foundation/sound/IVibrationController.h"
#include "tests/battlefield/vehicles/VehicleFixture.h"
#include "tests/foundation/scenes/RecordOnlyPlayerData.h"

namespace Game::Scripts::Units::Testing {
namespace {

class SilentAudio final : public engine::IAudioManager {
public:
    void Play(std::string_view group, float) override { played.emplace_back(group); }
    void PlayAt(std::string_view group, const engine::Vector3&, float) override {
        played.emplace_back(group);
    }
    void StopBus(std::string_view) override {}
    float MasterVolume() const override { return 1.0f; }
    void SetMasterVolume(float) override {}

    std::vector<std::string> played;
};

class NoHaptics final : public Infrastructure::IVibrationController {
public:
    void Vibrate(engine::HapticKind) override {}
};

// The shipped air-defence unit on the battlefield, below a scope that stands for the application's
// services its gun takes: the saved record, the HUD (never woken), the catalogue, haptics and audio.
class AirDefence : public VehicleFixture {
protected:
    engine::GameObject& PlaceUnit(engine::Vector3 position) {
        engine::GameObject& hudObject = world.GetSceneManager().StartScene().CreateRoot("Hud");
        hudObject.SetActive(false);
        hud = &hudObject.AddComponent<UI::DroneGameplayScreen>();
        // The gun shakes the view through the application's impulse controller; this one has no sources.
        shakes = &world.GetSceneManager()
                      .StartScene()
                      .CreateRoot("CameraShakes")
                      .AddComponent<Drone::ImpulseController>();
        needs = std::make_unique<engine::di::Scope>("application stand-in", EnvironmentScope(),
                                                    engine::di::ScopeObjects::None());
        needsInstaller = std::make_unique<PlainInstallerOf>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance<Infrastructure::IPlayerDataController>(playerData);
            builder.BindInstance(*hud);
            builder.BindInstance(*shakes);
            builder.BindInstance(config.dronesConfig);
            builder.BindInstance<Infrastructure::IVibrationController>(haptics);
            builder.BindInstance<engine::IAudioManager>(audio);
        });
        needs->Install(*needsInstaller);
        needs->Build();
        const std::shared_ptr<const engine::ContentTemplate> made =
            templates.Load("templates/turrets/air_defence.json");
        keep.push_back(made);
        return needs->Instantiate(*made, battlefield->GetTransform(), position, engine::Quaternion{});
    }

    Infrastructure::Testing::RecordOnlyPlayerData playerData;
    NoHaptics haptics;
    SilentAudio audio;
    UI::DroneGameplayScreen* hud = nullptr;
    Drone::ImpulseController* shakes = nullptr;
    std::unique_ptr<PlainInstallerOf> needsInstaller;
    std::unique_ptr<engine::di::Scope> needs;
};

// Its own scope hands it its gun, the drone's machine-gun class; nothing selects that gun, so it waits
// and never fires. Its fire points ride on the unit's mount, not on the camera, and go with the unit.
TEST_F(AirDefence, the_shipped_unit_gets_its_own_gun_which_waits_on_its_mount_and_goes_with_it) {
    engine::GameObject& unit = PlaceUnit({10.0f, 0.0f, 10.0f});
    auto* gun = unit.GetComponentInChildren<Drone::MachineGunController>();
    ASSERT_NE(gun, nullptr);
    StepSeconds(2.0f);
    EXPECT_EQ(gun->CurrentStateName(), Drone::MachineGunController::WaitingStateName)
        << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(audio.played.empty());

    const std::vector<engine::Ref<engine::GameObject>> points = gun->FirePoints();
    ASSERT_EQ(points.size(), Drone::MachineGunController::FirePointCount);
    for (const engine::Ref<engine::GameObject>& point : points) {
        ASSERT_TRUE(point);
        const engine::GameObject* parent = point->Parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->Name(), "Mount");
        EXPECT_EQ(parent->GetComponent<Drone::MachineGunController>(), gun);
    }

    engine::Destroy(unit);
    world.Step();
    for (const engine::Ref<engine::GameObject>& point : points) EXPECT_FALSE(point);
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
