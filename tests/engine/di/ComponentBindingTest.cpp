/*
 * Checks which components each kind of component binding finds, what happens once they are
 * destroyed, and how a wrong number of them is reported. Lookups differ in where they start: the
 * whole scene, the installer's own object with its subtree, the objects below it, or one named
 * object. A single binding needs exactly one match, otherwise building the scope throws; a list
 * takes what it finds. The fixture builds one shared scene, and the failure cases each make their
 * own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/di/DiTypes.h"
#include "tests/engine/di/ContainerFixture.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Horn : public Component {};

// The start scene:
//   Context    SceneContext; installers: the one on Context, then the one on Truck/Rig
//   Hangar     inactive; Gun
//   Truck      Wheel (front), Horn
//     Axle     inactive; Wheel (rear)
//     Rig      installer; Lamp
//       Eye    Detector, Lamp
//   Outside    Lamp, Detector
class ComponentBindingTest : public ContainerFixture {
protected:
    // Building in the constructor means each test starts with a finished scope. The scene callback
    // runs inside PopulateStartScene and fills the pointers below, so they are set before a test
    // body reads them.
    ComponentBindingTest() {
        source->Add("Start", [this](Scene& scene, World&) {
            GameObject& context = scene.CreateRoot("Context");
            // The installer is added before the Gun and the Wheels exist. That works because its
            // function runs when the scope is built, after this callback has made the whole scene.
            auto& sceneInstaller = context.AddComponent<InstallerComponent>([](ScopeBuilder& builder) {
                builder.BindFromHierarchy<Gun>();
                builder.BindListFromHierarchy<Wheel>();
            });
            GameObject& hangar = scene.CreateRoot("Hangar");
            hangar.SetActive(false);
            gun = &hangar.AddComponent<Gun>();
            GameObject& truck = scene.CreateRoot("Truck");
            frontWheel = &truck.AddComponent<Wheel>();
            horn = &truck.AddComponent<Horn>();
            GameObject& axle = truck.CreateChild("Axle");
            axle.SetActive(false);
            rearWheel = &axle.AddComponent<Wheel>();
            GameObject& rig = truck.CreateChild("Rig");
            rigLamp = &rig.AddComponent<Lamp>();
            auto& rigInstaller = rig.AddComponent<InstallerComponent>([&truck](ScopeBuilder& builder) {
                // Searches start at Rig, the installer's object. The Detector on Outside would
                // make this single binding ambiguous if the search covered the scene.
                builder.BindFromChildren<Detector>();
                builder.BindListFromChildren<Lamp>();
                // Horn sits on Truck, above Rig, where a search from the installer downwards would
                // miss it, so the object is named.
                builder.BindOnObject<Horn>(truck);
            });
            GameObject& eye = rig.CreateChild("Eye");
            detector = &eye.AddComponent<Detector>();
            eyeLamp = &eye.AddComponent<Lamp>();
            GameObject& outside = scene.CreateRoot("Outside");
            outside.AddComponent<Lamp>();
            outside.AddComponent<Detector>();

            // The context is added last, but its installers are passed explicitly, so their order
            // comes from these calls and not from the hierarchy.
            auto& sceneContext = context.AddComponent<SceneContext>();
            sceneContext.AddInstaller(sceneInstaller);
            sceneContext.AddInstaller(rigInstaller);
        });
        BuildProject();
        PopulateStartScene();
    }

    Gun* gun = nullptr;
    Wheel* frontWheel = nullptr;
    Wheel* rearWheel = nullptr;
    Horn* horn = nullptr;
    Lamp* rigLamp = nullptr;
    Lamp* eyeLamp = nullptr;
    Detector* detector = nullptr;
};

TEST_F(ComponentBindingTest, EachKindFindsItsComponentsInactiveOnesIncluded) {
    Scope& scope = ScopeOf("Start");
    EXPECT_EQ(&scope.Resolve<Gun>(), gun);
    // Hierarchy order puts the parent before its child: the Wheel on Truck, then the one on the
    // inactive Axle.
    EXPECT_THAT(scope.ResolveAll<Wheel>(), ElementsAre(frontWheel, rearWheel));
    EXPECT_EQ(&scope.Resolve<Detector>(), detector);
    // The installer's own Lamp is included and comes first; the one on Outside is not below Rig
    // and stays out.
    EXPECT_THAT(scope.ResolveAll<Lamp>(), ElementsAre(rigLamp, eyeLamp));
    EXPECT_EQ(&scope.Resolve<Horn>(), horn);
}

// Unlike BindListFromChildren, this search begins below the installer's object. Of four Lamps it
// must return two: Eye's, though inactive, and Lens's one level deeper. Rig's own and the one on
// Outside are left out.
TEST_F(ContainerFixture, AListFromTheDescendantsLeavesOutTheInstallersOwnObject) {
    std::vector<Lamp*> below;
    source->Add("Start", [&below](Scene& scene, World&) {
        GameObject& rig = scene.CreateRoot("Rig");
        rig.AddComponent<Lamp>();
        GameObject& eye = rig.CreateChild("Eye");
        eye.SetActive(false);
        below.push_back(&eye.AddComponent<Lamp>());
        below.push_back(&eye.CreateChild("Lens").AddComponent<Lamp>());
        scene.CreateRoot("Outside").AddComponent<Lamp>();
        auto& installer = rig.AddComponent<InstallerComponent>(
            [](ScopeBuilder& builder) { builder.BindListFromDescendants<Lamp>(); });
        scene.CreateRoot("Context").AddComponent<SceneContext>().AddInstaller(installer);
    });
    BuildProject();
    PopulateStartScene();

    EXPECT_THAT(ScopeOf("Start").ResolveAll<Lamp>(), ::testing::ElementsAreArray(below));
}

TEST_F(ComponentBindingTest, DestroyedComponentsLeaveListsAndFailASingleResolution) {
    // Covers both ways to lose a component: destroyed by itself, or along with its object. The
    // scope is asked after a world step.
    Destroy(*frontWheel);
    Destroy(gun->GetGameObject());
    world.Step();

    Scope& scope = ScopeOf("Start");
    // A list simply gets shorter, from two Wheels to one. A single binding has nothing left to
    // return, so it throws and names the scene, the type and the binding.
    EXPECT_THAT(scope.ResolveAll<Wheel>(), ElementsAre(rearWheel));
    EXPECT_THAT(
        [&] { scope.Resolve<Gun>(); },
        ::testing::ThrowsMessage<ContainerError>(HasSubstr(
            "scene 'Start': engine::di::testing::Gun bound by engine::di::testing::Gun from the hierarchy "
            "was destroyed")));
}

// One way to get the content of a scene wrong, with the message that must report it.
struct ContentFailure {
    std::string name;
    // Makes the start scene's objects; a last root, Context, gets the SceneContext and the installer.
    std::function<void(Scene&)> fill;
    // Gets the scene as well, so that a case can bind on an object that `fill` made.
    std::function<void(ScopeBuilder&, Scene&)> install;
    // Matched as a substring, so the real message may have more text around it.
    std::string message;
};

// Failure output shows the case's name, since the callbacks have no readable form.
void PrintTo(const ContentFailure& failure, std::ostream* out) {
    *out << failure.name;
}

// ContainerFixture is already a test class, so the parameter is mixed in through
// WithParamInterface instead of a second test base.
class ContentFailureTest : public ContainerFixture, public ::testing::WithParamInterface<ContentFailure> {};

TEST_P(ContentFailureTest, IsReportedWhenTheScopeIsBuiltNamingSceneTypeAndObjects) {
    const ContentFailure& failure = GetParam();
    source->Add("Start", [&failure](Scene& scene, World&) {
        // Runs before Context is created, so the first object a case makes is root 0; the case
        // that binds on GetRoot(0) depends on this order.
        failure.fill(scene);
        AddSceneContext(scene.CreateRoot("Context"),
                        [&failure, &scene](ScopeBuilder& builder) { failure.install(builder, scene); });
    });
    BuildProject();
    EXPECT_THAT([&] { PopulateStartScene(); },
                ::testing::ThrowsMessage<ContainerError>(HasSubstr(failure.message)));
}

// Right is inactive and its Gun is on a child, so the expected message proves both that inactive
// objects count and that nested ones are named by path. With the installer on Context, neither Gun
// is below it, which serves the "none found" case as well.
void GunsOnLeftAndRightTurret(Scene& scene) {
    scene.CreateRoot("Left").AddComponent<Gun>();
    GameObject& right = scene.CreateRoot("Right");
    right.SetActive(false);
    right.CreateChild("Turret").AddComponent<Gun>();
}

// The last argument names each test after its case, so case names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentFailureTest,
    ::testing::Values(
        ContentFailure{
            "NoneInTheHierarchy", [](Scene&) {},
            [](ScopeBuilder& builder, Scene&) { builder.BindFromHierarchy<Gun>(); },
            "scene 'Start': engine::di::testing::Gun from the hierarchy: none found, inactive objects "
            "included"},
        ContentFailure{
            "TwoInTheHierarchy", GunsOnLeftAndRightTurret,
            [](ScopeBuilder& builder, Scene&) { builder.BindFromHierarchy<Gun>(); },
            "scene 'Start': engine::di::testing::Gun from the hierarchy: 2 found where one is bound, on "
            "'Left' and 'Right/Turret'"},
        ContentFailure{"NoneBelowTheInstaller", GunsOnLeftAndRightTurret,
                       [](ScopeBuilder& builder, Scene&) { builder.BindFromChildren<Gun>(); },
                       "scene 'Start': engine::di::testing::Gun from the children of 'Context': none found"},
        ContentFailure{
            "TwoOnTheNamedObject",
            [](Scene& scene) {
                // Two components on one object are two matches, and the message lists an object
                // per match, so 'Left' appears twice.
                GameObject& left = scene.CreateRoot("Left");
                left.AddComponent<Gun>();
                left.AddComponent<Gun>();
            },
            [](ScopeBuilder& builder, Scene& scene) { builder.BindOnObject<Gun>(scene.GetRoot(0)); },
            "scene 'Start': engine::di::testing::Gun on 'Left': 2 found where one is bound, on 'Left' "
            "and 'Left'"}),
    [](const ::testing::TestParamInfo<ContentFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::di::testing
