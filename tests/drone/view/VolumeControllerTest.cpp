/*
 * Checks how a set of post-process views fades and switches, and how the shared materials gain and
 * lose their glow with it. The fixture starts the HUD, builds a scope over the application's, and
 * Views instantiates a controller there with a chosen number of volumes. The tests press the HUD's
 * colour button, let time pass with Seconds, and read the weights and the materials' keyword and
 * colour. View 0 is the colour view without glow; the later ones are night views with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drone/view/VolumeController.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ScopeObjects.h"
#include "engine/visual/Material.h"
#include "engine/visual/PostProcessVolume.h"
#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::Scripts {
namespace {

using engine::Material;
using engine::PostProcessVolume;

// The views of an environment scope over the HUD fixture: a colour view and night views, all authored at
// weight 0, and two shared battlefield materials and one soldier material from the player config.
class VolumeControllerTest : public UI::Testing::HudFixture {
protected:
    class EnvironmentInstaller final : public engine::di::IInstaller {
    public:
        explicit EnvironmentInstaller(VolumeControllerTest& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            // Binds the HUD whose button the tests press. The pointer is followed only when this
            // runs, so the HUD has to be started before the scope is built, although the installer
            // itself is constructed earlier.
            builder.BindInstance(*fixture.hud);
        }

    private:
        VolumeControllerTest& fixture;
    };

    VolumeControllerTest() {
        injectors.Add<VolumeController>();
        // The channels differ from each other, so ExpectGlowSixTimes would notice a swapped one.
        playerConfig.emissionColor = {0.1f, 0.25f, 0.125f, 1.0f};
        playerConfig.volumeMaterials = {MaterialNamed("buildings"), MaterialNamed("vehicles")};
        playerConfig.volumeMaterialsHumanoid = {MaterialNamed("soldier")};
        // Comes after the config is filled and before the scope is built, because the installer
        // dereferences hud.
        StartedHud();
        environment = std::make_unique<engine::di::Scope>(
            "environment", application,
            engine::di::ScopeObjects::Scene(world.GetSceneManager().StartScene()));
        environment->Install(environmentInstaller);
        environment->Build();
    }

    // Made now; started, with its first fade, at the next frame.
    VolumeController& Views(int volumeCount, float delay = 0.0f, float length = 1.0f) {
        // The lambda captures the arguments by reference, so the template must not outlive this
        // call.
        const engine::ObjectTemplate views("Views", [&](engine::GameObject& root) {
            auto& controller = root.AddComponent<VolumeController>();
            controller.delay = delay;
            controller.length = length;
            // A count of 0 is allowed and leaves the controller without any volume below it.
            for (int i = 0; i < volumeCount; ++i) {
                root.CreateChild("View" + std::to_string(i))
                    .AddComponent<PostProcessVolume>(engine::ColorGrade{}, 0.0f);
            }
        });
        controller = environment->Instantiate(views).GetComponent<VolumeController>();
        return *controller;
    }

    // Reads through controller, so Views must have been called first.
    std::vector<float> Weights() const {
        std::vector<float> weights;
        for (const auto& volume : controller->Volumes()) weights.push_back(volume->Weight());
        return weights;
    }

    static engine::MaterialHandle MaterialNamed(const std::string& name) {
        engine::MaterialHandle handle;
        handle.path = "materials/" + name + ".json";
        // The asset is held by a shared pointer, so the tests see the changes the controller makes
        // to the same material.
        handle.asset = std::make_shared<Material>(name);
        return handle;
    }
    static bool Glows(const engine::MaterialHandle& material) {
        return material.Get().IsKeywordEnabled(Material::emissionKeyword);
    }
    static engine::Color EmissionOf(const engine::MaterialHandle& material) {
        return material.Get().GetColor(Material::emissionColorProperty);
    }
    // Battlefield materials come first, then the soldier ones. The handles are copied, not the
    // materials behind them.
    std::vector<engine::MaterialHandle> AllMaterials() const {
        std::vector<engine::MaterialHandle> all = playerConfig.volumeMaterials;
        all.insert(all.end(), playerConfig.volumeMaterialsHumanoid.begin(),
                   playerConfig.volumeMaterialsHumanoid.end());
        return all;
    }
    // No glow means both that the keyword is off and that the emission colour is opaque black. A
    // cleared keyword alone is not enough, as the special flight test shows.
    void ExpectNoGlow() const {
        for (const auto& material : AllMaterials()) {
            EXPECT_FALSE(Glows(material)) << material.path;
            const engine::Color emission = EmissionOf(material);
            EXPECT_EQ(emission.r + emission.g + emission.b, 0.0f) << material.path;
            EXPECT_EQ(emission.a, 1.0f) << material.path;
        }
    }
    // Every channel of the configured colour is multiplied by 6, alpha included: 0.1, 0.25, 0.125
    // and 1 become 0.6, 1.5, 0.75 and 6.
    void ExpectGlowSixTimes() const {
        for (const auto& material : AllMaterials()) {
            EXPECT_TRUE(Glows(material)) << material.path;
            const engine::Color emission = EmissionOf(material);
            EXPECT_FLOAT_EQ(emission.r, 0.6f) << material.path;
            EXPECT_FLOAT_EQ(emission.g, 1.5f) << material.path;
            EXPECT_FLOAT_EQ(emission.b, 0.75f) << material.path;
            EXPECT_FLOAT_EQ(emission.a, 6.0f) << material.path;
        }
    }
    void PressNightView() { hud->switchCameraColor->Press(); }

    // Presses from the test body make their fades on this world's runner, as they would inside a frame.
    engine::CurrentWorldScope current = world.MakeCurrent();
    EnvironmentInstaller environmentInstaller{*this};
    // Declared after the installer, so the scope is destroyed before the installer it was given.
    std::unique_ptr<engine::di::Scope> environment;
    // Not owned; null until Views sets it.
    VolumeController* controller = nullptr;
};

TEST_F(VolumeControllerTest, colour_view_fades_in_after_the_delay_and_later_presses_fade_at_once) {
    Views(2, 0.5f, 1.0f);
    // The controller starts in this frame and selects view 0, though its weight stays 0 through
    // the delay.
    world.Step();
    EXPECT_EQ(controller->CurrentIndex(), 0);
    Seconds(0.375);
    EXPECT_EQ(Weights(), (std::vector<float>{0.0f, 0.0f})) << "still within the delay";
    // 0.875 s after the start, about 0.375 s into the 1 s fade, so the weight must lie strictly
    // between 0 and 1.
    Seconds(0.5);
    EXPECT_GT(Weights()[0], 0.0f);
    EXPECT_LT(Weights()[0], 1.0f);
    // 1.875 s in total, past the 0.5 s delay and the 1 s fade.
    Seconds(1.0);
    EXPECT_EQ(Weights(), (std::vector<float>{1.0f, 0.0f}));
    ExpectNoGlow();

    PressNightView();
    EXPECT_EQ(Weights()[0], 0.0f) << "the old view drops at once";
    // Shorter than the 0.5 s delay, so a weight above 0 proves that the delay was not applied
    // again.
    Seconds(0.25);
    EXPECT_GT(Weights()[1], 0.0f) << "no delay after the first fade";
}

TEST_F(VolumeControllerTest, presses_toggle_between_colour_and_night_view_with_the_glow) {
    Views(2);
    // Longer than the 1 s fade, so the colour view is at full weight before the first press.
    Seconds(1.5);
    PressNightView();
    EXPECT_EQ(controller->CurrentIndex(), 1);
    // The glow is complete right at the press, while the weight still has its fade ahead.
    ExpectGlowSixTimes();
    Seconds(0.5);
    EXPECT_GT(Weights()[1], 0.0f);
    EXPECT_LT(Weights()[1], 1.0f);
    Seconds(1.0);
    EXPECT_EQ(Weights(), (std::vector<float>{0.0f, 1.0f}));

    PressNightView();
    EXPECT_EQ(controller->CurrentIndex(), 0);
    EXPECT_EQ(Weights()[1], 0.0f);
    ExpectNoGlow();
    Seconds(1.5);
    EXPECT_EQ(Weights(), (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(VolumeControllerTest, index_wraps_past_the_last_view_and_every_night_view_glows) {
    Views(3);
    Seconds(1.5);
    // With three views the index goes 0, 1, 2 and back to 0, and a fourth press shows that the
    // cycle carries on.
    const std::vector<int> expected = {1, 2, 0, 1};
    for (int index : expected) {
        PressNightView();
        EXPECT_EQ(controller->CurrentIndex(), index);
        EXPECT_EQ(Glows(playerConfig.volumeMaterials[0]), index != 0) << "view " << index;
        Seconds(1.5);
        // Exactly one view may have weight once its fade is over; all the others must be at 0.
        std::vector<float> weights(3, 0.0f);
        weights[static_cast<std::size_t>(index)] = 1.0f;
        EXPECT_EQ(Weights(), weights) << "view " << index;
    }
}

// Two fades overlap here: the second press comes 0.5 s into the 2 s fade of the first. If a fade
// kept the view it began with, the first would raise view 1 again.
TEST_F(VolumeControllerTest, a_fade_writes_to_the_view_current_at_each_step) {
    Views(2, 0.0f, 2.0f);
    Seconds(2.5);
    PressNightView();
    Seconds(0.5);
    PressNightView();
    // The night fade runs on but drives the colour view now; the night view stays where it dropped.
    for (int frame = 0; frame < 24; ++frame) {
        world.Step();
        ASSERT_EQ(Weights()[1], 0.0f) << "frame " << frame;
    }
    EXPECT_EQ(Weights()[0], 1.0f);
}

TEST_F(VolumeControllerTest, special_flight_shows_no_view_and_the_explosion_restores_it_at_full_weight) {
    Views(2);
    Seconds(1.5);
    PressNightView();
    // Stops a quarter into the 1 s fade, so view 1 has only partial weight when the views are
    // switched off.
    Seconds(0.25);

    controller->DisableAnyColorVolumes();
    EXPECT_EQ(Weights(), (std::vector<float>{0.0f, 0.0f}));
    for (const auto& material : playerConfig.volumeMaterials) EXPECT_FALSE(Glows(material)) << material.path;
    // Only the battlefield keyword goes: the soldiers keep their glow and every colour stays.
    EXPECT_TRUE(Glows(playerConfig.volumeMaterialsHumanoid[0]));
    EXPECT_FLOAT_EQ(EmissionOf(playerConfig.volumeMaterials[0]).g, 1.5f);

    // The index survives the switching off, which is how view 1 comes back and not view 0.
    controller->ActivateCurrentColorVolume();
    EXPECT_EQ(Weights()[1], 1.0f) << "at once, without a fade";
    ExpectGlowSixTimes();
}

TEST_F(VolumeControllerTest, disabling_leaves_every_listed_material_without_glow) {
    Views(2);
    Seconds(1.5);
    PressNightView();
    ExpectGlowSixTimes();
    // The materials are shared and outlive the controller, so a glow left on them would stay after
    // the views are gone.
    controller->GetGameObject().SetActive(false);
    ExpectNoGlow();
}

TEST_F(VolumeControllerTest, views_without_volumes_change_nothing_and_say_so) {
    // Capturing starts before Views because the message is already expected before any frame has
    // run.
    engine::LogCapture log;
    Views(0);
    EXPECT_TRUE(log.Contains("VolumeController on 'Views' has no PostProcessVolume below it"));
    Seconds(0.5);
    // With no views there is nothing to advance to: the index stays at -1 and the materials keep
    // their state.
    PressNightView();
    EXPECT_EQ(controller->CurrentIndex(), -1);
    for (const auto& material : AllMaterials()) EXPECT_FALSE(Glows(material)) << material.path;
}

}  // namespace
}  // namespace Game::Scripts
