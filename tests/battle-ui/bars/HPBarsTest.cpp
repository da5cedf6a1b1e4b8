#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle-ui/bars/HPBar.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battlefield/buildings/BuildingController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/composition/GameComposition.h"
#include "foundation/events/LevelEvents.h"
#include "tests/battlefield/buildings/BattleServices.h"

namespace Game::UI::Testing {
namespace {

using Scripts::Building::BuildingController;
using Scripts::Building::Testing::BattleServices;
using Scripts::Units::Team;

// A bar as the shipped templates make it: its own rect and canvas group, a fill image, and a fade
// curve that falls from 1 at the hit to 0 five seconds later.
engine::TemplateHandle FadingBar() {
    engine::TemplateHandle handle;
    handle.path = "templates/ui/fading_bar.json";
    handle.asset = std::make_shared<engine::ObjectTemplate>("fading_bar", [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        auto& group = root.AddComponent<engine::CanvasGroup>();
        auto& fill = root.CreateChild("Fill").AddComponent<engine::Image>();
        auto& bar = root.AddComponent<HPBar>();
        bar.pointerRectTransform = &rect;
        bar._canvasGroup = &group;
        bar.hp = &fill;
        bar.dy = 2.0f;
        bar._curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    });
    return handle;
}

// The application's bars screen over the world's camera rig, with a main camera looking at the
// buildings from behind and above. A frame lasts 1/64 s, so the fade's times are exact.
class HPBars : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    HPBars() {
        engine::GameObject& cameraObject = scene.CreateRoot("Camera");
        cameraObject.SetTag(std::string(engine::Camera::mainCameraTag));
        cameraObject.GetTransform().SetPosition({0.0f, 10.0f, -30.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        services.bars->barPrefab = FadingBar();
        services.bars->vehiclePrefab = FadingBar();
        world.Step();
    }

    BuildingController& Build(float health, engine::Vector3 at = {0.0f, 0.0f, 0.0f}) {
        engine::GameObject& root = scene.CreateRoot("Building");
        root.SetActive(false);
        root.GetTransform().SetPosition(at);
        root.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        BuildingController& building = services.AddBuilding(root);
        building.team = Team::Enemies;
        building.health = health;
        root.SetActive(true);
        world.Step();
        return building;
    }

    HPBar& OnlyBar() {
        EXPECT_EQ(services.bars->Bars().size(), 1u);
        return *services.bars->Bars().at(0);
    }
    float Alpha(HPBar& bar) { return bar._canvasGroup->Alpha(); }
    void StepSeconds(float seconds) { world.Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::LogCapture log;
    Scripts::Infrastructure::LevelEvents events;
    engine::World world{engine::WorldSettings{.secondsPerFrame = 1.0 / 64.0}};
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::Scene& scene = world.GetSceneManager().StartScene();
    BattleServices services{scene, events, &cameras};
    engine::Camera* camera = nullptr;
};

TEST_F(HPBars, a_hit_from_200_to_50_shows_a_quarter_bar_and_restarts_the_fade) {
    BuildingController& building = Build(200.0f);
    HPBar& bar = OnlyBar();
    EXPECT_EQ(bar.StartHp(), 200.0f);
    EXPECT_FLOAT_EQ(bar.hp->FillAmount(), 1.0f);
    StepSeconds(3.0f);
    EXPECT_NEAR(Alpha(bar), 1.0f - 3.0f / HPBar::TimeLimit, 2 * kFrame / HPBar::TimeLimit);

    building.GetDamage({}, 150.0f, false);
    EXPECT_FLOAT_EQ(bar.hp->FillAmount(), 0.25f);
    EXPECT_EQ(bar.Timer(), 0.0f);
    world.Step();
    // One frame into the curve again.
    EXPECT_NEAR(Alpha(bar), 1.0f - kFrame / HPBar::TimeLimit, 1e-4f);
}

struct FadeCase {
    float secondsAfterHit;
    bool visible;
};

class HPBarFade : public HPBars, public ::testing::WithParamInterface<FadeCase> {};

// The curve reaches 0 at 1, that is 5 s after the last hit, and holds there until the next hit.
TEST_P(HPBarFade, is_invisible_from_five_seconds_after_the_last_hit_until_the_next) {
    const FadeCase c = GetParam();
    BuildingController& building = Build(100.0f);
    HPBar& bar = OnlyBar();
    StepSeconds(1.0f);
    building.GetDamage({}, 10.0f, false);
    StepSeconds(c.secondsAfterHit);
    if (c.visible) {
        EXPECT_GT(Alpha(bar), 0.0f);
    } else {
        EXPECT_EQ(Alpha(bar), 0.0f);
    }
    building.GetDamage({}, 10.0f, false);
    world.Step();
    EXPECT_GT(Alpha(bar), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterHit, HPBarFade,
                         ::testing::Values(FadeCase{4.0f, true}, FadeCase{5.0f - 1.0f / 64.0f, true},
                                           FadeCase{5.0f, false}, FadeCase{30.0f, false}));

// After every rig update the bar sits at the main camera's screen point of the spot dy above its
// target, wherever the target has gone.
TEST_F(HPBars, follows_its_target_on_screen_after_each_camera_update) {
    BuildingController& building = Build(100.0f, {3.0f, 0.0f, 5.0f});
    HPBar& bar = OnlyBar();
    for (const engine::Vector3 at :
         {engine::Vector3{3.0f, 0.0f, 5.0f}, engine::Vector3{-6.0f, 1.0f, 12.0f}}) {
        building.GetTransform().SetPosition(at);
        world.Step();
        const engine::Vector3 expected = camera->WorldToScreenPoint(at + engine::Vector3{0.0f, bar.dy, 0.0f});
        EXPECT_NEAR(bar.pointerRectTransform->Position().x, expected.x, 0.01f);
        EXPECT_NEAR(bar.pointerRectTransform->Position().y, expected.y, 0.01f);
    }
}

// A building's bar goes at its death and when its object goes without one; the list drops it at the
// death, at once.
TEST_F(HPBars, a_bar_goes_with_its_buildings_death_or_its_object) {
    BuildingController& dying = Build(10.0f);
    const engine::Ref<HPBar> dyingBar = services.bars->Bars().at(0);
    BuildingController& removed = Build(10.0f, {5.0f, 0.0f, 0.0f});
    const engine::Ref<HPBar> removedBar = services.bars->Bars().at(1);

    dying.GetDamage({}, 10.0f, false);
    ASSERT_EQ(services.bars->Bars().size(), 1u);
    EXPECT_EQ(services.bars->Bars()[0], removedBar);
    engine::Destroy(removed.GetGameObject());
    world.Step();
    EXPECT_FALSE(dyingBar);
    EXPECT_FALSE(removedBar);
}

// The screen starts opening 4 s (scaled) after a battle's start, not before; the battle's end takes
// every bar and closes it.
TEST_F(HPBars, opens_four_seconds_after_the_start_and_the_end_takes_every_bar) {
    Build(10.0f);
    Build(10.0f, {5.0f, 0.0f, 0.0f});
    const engine::Ref<HPBar> first = services.bars->Bars().at(0);
    int opened = 0;
    int closed = 0;
    const engine::DisposablePtr opening =
        services.bars->OnScreenOpenStart().Subscribe([&](engine::Unit) { ++opened; });
    const engine::DisposablePtr closing =
        services.bars->OnScreenCloseStart().Subscribe([&](engine::Unit) { ++closed; });
    events.OnGameStart().Execute();
    StepSeconds(4.0f - 2 * kFrame);
    EXPECT_EQ(opened, 0);
    StepSeconds(4 * kFrame);
    EXPECT_EQ(opened, 1);

    events.OnGameEnd().Execute(true);
    EXPECT_TRUE(services.bars->Bars().empty());
    EXPECT_EQ(closed, 1);
    world.Step();
    EXPECT_FALSE(first);
}

// A missing template or one without a bar is reported, naming the target; the target goes without.
TEST_F(HPBars, a_bar_template_that_is_missing_or_has_no_bar_is_reported_and_skipped) {
    struct Case {
        const char* name;
        engine::TemplateHandle prefab;
        const char* expected;
    };
    engine::TemplateHandle empty;
    empty.path = "templates/ui/empty.json";
    empty.asset = std::make_shared<engine::ObjectTemplate>("empty", [](engine::GameObject&) {});
    for (const Case& c :
         {Case{"unset", {}, "barPrefab is not set"}, Case{"no bar", empty, "template has no HPBar"}}) {
        SCOPED_TRACE(c.name);
        services.bars->barPrefab = c.prefab;
        log.Clear();
        Build(10.0f);
        EXPECT_TRUE(services.bars->Bars().empty());
        EXPECT_TRUE(log.Contains(c.expected)) << ::testing::PrintToString(log.Lines());
    }
}

// The shipped bars: their parts are wired, and their curve shows a fresh bar and hides it by 5 s (an
// unset curve reads 0 everywhere, which would hide every bar for good).
TEST(ShippedHPBars, are_wired_and_fade_from_shown_to_hidden) {
    engine::LogCapture log;
    engine::World world;
    engine::ComponentRegistry components;
    engine::RegisterEngineComponents(components);
    Composition::GameComposition().RegisterComponents(components);
    const engine::ContentRoot root = engine::ContentRoot::SourceTree();
    engine::TemplateLibrary templates{root, components, world.GetServices()};
    engine::GameObject& canvas = world.GetSceneManager().StartScene().CreateRoot("Canvas");
    for (const char* path :
         {"templates/battle-ui/hp_bar_building.json", "templates/battle-ui/hp_bar_vehicle.json"}) {
        SCOPED_TRACE(path);
        const std::shared_ptr<const engine::ContentTemplate> made = templates.Load(path);
        auto* bar = engine::Instantiate(*made, canvas.GetTransform()).GetComponent<HPBar>();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->pointerRectTransform);
        EXPECT_TRUE(bar->hp);
        EXPECT_TRUE(bar->_canvasGroup);
        EXPECT_GT(bar->dy, 0.0f);
        EXPECT_GT(bar->_curve.Evaluate(0.0f), 0.9f);
        EXPECT_EQ(bar->_curve.Evaluate(1.0f), 0.0f);
        for (float t = 0.1f; t <= 1.0f; t += 0.1f) {
            EXPECT_LE(bar->_curve.Evaluate(t), bar->_curve.Evaluate(t - 0.1f) + 1e-6f) << t;
        }
    }
}

}  // namespace
}  // namespace Game::UI::Testing
