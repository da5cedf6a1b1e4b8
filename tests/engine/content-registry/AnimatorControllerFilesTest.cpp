/*
 * Checks animator controllers that are read from JSON files: what a good file yields, how
 * animators share the result and write it back, and how faults are reported. Most tests go through
 * the fixture's libraries, where a controller is found by its path directly or through a
 * template's Animator field. The last test builds its own world over the source tree instead, adds
 * the AnimationSystem and steps frames, so that a controller from there is run and not just read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/GameObject.h"
#include "tests/engine/content-registry/AssetLibraryFixture.h"

namespace engine::testing {
namespace {

using Json = nlohmann::ordered_json;

using AnimatorControllerFilesTest = AssetLibraryFixture;

TEST_F(AnimatorControllerFilesTest, AFileGivesParametersStatesEventsAndTransitions) {
    const std::shared_ptr<const AnimatorController> door = controllers.Find("animators/door.json").asset;
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Name(), "animators/door.json");
    // The sizes are asserted, here and below, because the lines after them index into the lists
    // and must not run when an entry is missing.
    ASSERT_EQ(door->Parameters().size(), 2u);
    EXPECT_EQ(door->Parameters()[0].type, AnimatorParameterType::Bool);
    EXPECT_EQ(door->Parameters()[1].defaultFloat, 0.5f);

    ASSERT_EQ(door->States().size(), 2u);
    const AnimatorState& opening = door->States()[1];
    EXPECT_EQ(opening.speed, 2.0f);
    EXPECT_EQ(opening.length, 0.5f);
    EXPECT_FALSE(opening.loop);
    ASSERT_EQ(opening.events.size(), 1u);
    EXPECT_EQ(opening.events[0].normalizedTime, 0.9f);
    EXPECT_EQ(opening.events[0].functionName, "OnOpened");
    EXPECT_EQ(door->DefaultState(), 0u);

    // Transitions are grouped by the index of the state they leave. The one from state 0 waits for
    // a condition and has no exit time; the one from state 1 has exit time 1, the end of one run
    // through the state.
    ASSERT_EQ(door->TransitionsFrom(0).size(), 1u);
    EXPECT_EQ(door->TransitionsFrom(0)[0].to, 1u);
    EXPECT_EQ(door->TransitionsFrom(0)[0].exitTime, std::nullopt);
    ASSERT_EQ(door->TransitionsFrom(0)[0].conditions.size(), 1u);
    EXPECT_EQ(door->TransitionsFrom(0)[0].conditions[0].mode, AnimatorConditionMode::True);
    ASSERT_EQ(door->TransitionsFrom(1).size(), 1u);
    EXPECT_EQ(door->TransitionsFrom(1)[0].exitTime, 1.0f);

    // A second lookup gives the same object, not an equal copy; sharing between animators rests on
    // this.
    EXPECT_EQ(controllers.Find("animators/door.json").asset, door);
}

TEST_F(AnimatorControllerFilesTest, AnimatorsOfEveryCopyShareTheControllerAndWriteItsPath) {
    const std::unique_ptr<GameObject> first =
        templates.Load("templates/door.json")->Build(world.GetServices());
    const std::unique_ptr<GameObject> second =
        templates.Load("templates/door.json")->Build(world.GetServices());
    // This refers into the first object, so that object has to stay alive to the end of the test.
    const Animator& animator = *first->GetComponent<Animator>();
    EXPECT_EQ(animator.Controller(), controllers.Find("animators/door.json").asset);
    EXPECT_EQ(second->GetComponent<Animator>()->Controller(), animator.Controller());
    EXPECT_EQ(animator.Speed(), 2.0f);

    Json written;
    ComponentFieldAccess access(*components.Find("Animator"), *first->GetComponent<Animator>());
    JsonFieldWriter(world.GetServices().GetLayers()).WriteFields(access, written);
    // The field is written as the path it was read from, not as the controller's contents, so the
    // output can be read in again.
    EXPECT_EQ(written["controller"], "animators/door.json");
}

TEST_F(AnimatorControllerFilesTest, FaultyControllersAreReportedByFileAndField) {
    struct Case {
        std::string controller;
        std::vector<std::string> lines;
    };
    // The misspelt field and the unknown type name below are faults put into the file on purpose.
    // One lookup has to report all three lines, so reading goes on after the first fault.
    const std::string bad = Display("animators/bad_fields.json");
    const std::vector<Case> cases = {
        {"animators/bad_fields.json",
         {bad + ": parameters[0].type: unknown name \"Boolean\" (expected one of Float, Int, Bool, Trigger)",
          bad + ": states[0].lenght: unknown field",
          bad + ": transitions[0].exitTime: an exit time is a normalized time of 0 or more"}},
        {"animators/unknown_state.json", {Display("animators/unknown_state.json") + ": the default state"}},
    };
    for (const Case& item : cases) {
        const std::string message = ContentErrorOf([&] { controllers.Find(item.controller); });
        for (const std::string& line : item.lines) {
            EXPECT_THAT(message, ::testing::HasSubstr(line)) << item.controller;
        }
    }
    // A file that does not exist cannot be named as the place of the fault, so the message points
    // to the template and the field that asked for it.
    EXPECT_EQ(ContentErrorOf([&] { templates.Load("templates/missing_controller.json"); }),
              Display("templates/missing_controller.json") +
                  ": Door/Animator.controller: no animator controller file \"animators/none.json\"");
}

TEST(DroneCameraController, ItsTriggersSwitchAnAnimatorBetweenItsStates) {
    // The order matters: the template library works on the component registry and the world's
    // services, and the asset libraries on the template library. The camera is put into a started
    // scene so that stepping the world reaches its animator.
    World world;
    world.AddSystem<AnimationSystem>();
    ComponentRegistry components;
    RegisterEngineComponents(components);
    TemplateLibrary templates(ContentRoot::SourceTree(), components, world.GetServices());
    AssetLibraries assets(templates);
    GameObject& camera = world.GetSceneManager().StartScene().CreateRoot("Drone Camera");
    Animator& animator = camera.AddComponent<Animator>();

    // The reader is given the template library's assets, through which the path in the controller
    // field is turned into a loaded controller.
    JsonFieldReader reader("drone camera", world.GetServices().GetLayers(), templates.Assets());
    ComponentFieldAccess access(*components.Find("Animator"), animator);
    reader.ReadFields(Json{{"controller", "animators/drone_camera.json"}}, "Animator", access);
    ASSERT_THAT(reader.Issues(), ::testing::IsEmpty());
    EXPECT_EQ(animator.CurrentStateName(), "Lobby");

    // Special comes twice in a row to cover a trigger for the state the animator is already in. It
    // must be used up there too, or it would stay set and fire at some later step.
    for (const char* trigger : {"Control", "LookAt", "Special", "Special", "Lobby", "Control"}) {
        animator.SetTrigger(trigger);
        world.Step(1);
        EXPECT_EQ(animator.CurrentStateName(), trigger) << "after the " << trigger << " trigger";
        EXPECT_FALSE(animator.IsTriggerSet(trigger)) << trigger;
    }
}

}  // namespace
}  // namespace engine::testing
