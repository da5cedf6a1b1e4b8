/*
 * Binds event listeners described in content to methods of components and invokes them. Each test
 * writes a small template whose Probe has an event called "poked", builds it, and then either
 * fires the event and reads the calls recorded by a Target, or compares the error that the build
 * raised. Binding happens while the template is built, so a wrong listener is reported before
 * anything is invoked, whereas an exception inside a listener is handled at the time of the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

// A Probe whose "poked" event has the given listeners, beside two children with a Target each.
std::string PokedRig(const std::string& listeners) {
    // The listeners are pasted in as raw text, so they must form a complete JSON list. Left has
    // one Target, reachable by its own id or through its object; Right has two without ids, so
    // naming the type alone is ambiguous there.
    return R"({"name": "Rig", "components": [{"type": "Probe", "fields": {"poked": )" + listeners + R"(}}],
      "children": [
        {"name": "Left", "id": "left", "components": [{"type": "Target", "id": "leftTarget"}]},
        {"name": "Right", "id": "right", "components": [{"type": "Target"}, {"type": "Target"}]}]})";
}

class EventFieldsTest : public ContentFixture {
protected:
    // Nothing is checked for null, so the rig must come from PokedRig. The reference is valid only
    // while the rig lives.
    Target& LeftTarget(GameObject& rig) {
        return *rig.GetTransform().Find("Left")->GetGameObject().GetComponent<Target>();
    }
};

TEST_F(EventFieldsTest, ListenersAreCalledInListOrderWithTheirArguments) {
    Write("templates/rig.json", PokedRig(R"([
        {"object": {"ref": "left"}, "component": "Target", "method": "Add", "argument": 2},
        {"object": {"ref": "leftTarget"}, "component": "Target", "method": "Say", "argument": "hi"},
        {"object": {"ref": "left"}, "component": "Target", "method": "Scale", "argument": 1},
        {"object": {"ref": "left"}, "component": "Target", "method": "Show", "argument": false},
        {"object": {"ref": "left"}, "component": "Target", "method": "Add", "argument": 5}])"));
    auto rig = Build("templates/rig.json");
    rig->GetComponent<Probe>()->poked.Invoke();

    // The second listener names the component by its id and the others name the object, yet all
    // reach the same Target and share one call list. The integer argument 1 is accepted by Scale
    // as a number and shows up as 1.000000.
    EXPECT_THAT(LeftTarget(*rig).calls,
                ::testing::ElementsAre("Add(2)", "Say(hi)", "Scale(1.000000)", "Show(false)", "Add(5)"));
    // Only the two Add calls change the value: 2 + 5 = 7.
    EXPECT_EQ(LeftTarget(*rig).value, 7);
}

TEST_F(EventFieldsTest, AListenerThatThrowsIsLoggedAndTheRestStillRun) {
    Write("templates/rig.json", PokedRig(R"([
        {"object": {"ref": "left"}, "component": "Target", "method": "Fail"},
        {"object": {"ref": "left"}, "component": "Target", "method": "Add", "argument": 1}])"));
    auto rig = Build("templates/rig.json");
    // Created before Invoke, because the failure is logged during the call.
    LogCapture log;
    rig->GetComponent<Probe>()->poked.Invoke();

    // Fail records itself before it throws, so its entry proves that it ran, and "Add(1)" proves
    // that the loop went on after the exception.
    EXPECT_THAT(LeftTarget(*rig).calls, ::testing::ElementsAre("Fail()", "Add(1)"));
    // An ASSERT stops the test here, so the index below can't run past the end of an empty log.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].line, "event listener Rig/Left/Target.Fail failed: the target refuses");
}

TEST_F(EventFieldsTest, EveryListenerThatCannotBeBoundIsAProblemOfTheFile) {
    // Ten listeners, one fault each except for the ninth. Its misspelt "methd" is an unknown field
    // and also leaves the required "method" absent, so it yields two messages and the whole error
    // has eleven lines.
    Write("templates/rig.json", PokedRig(R"([
        {"object": {"ref": "lefty"}, "component": "Target", "method": "Add", "argument": 1},
        {"object": {"ref": "left"}, "component": "Targte", "method": "Add", "argument": 1},
        {"object": {"ref": "left"}, "component": "Probe", "method": "Add", "argument": 1},
        {"object": {"ref": "right"}, "component": "Target", "method": "Reset"},
        {"object": {"ref": "left"}, "component": "Target", "method": "Ad", "argument": 1},
        {"object": {"ref": "left"}, "component": "Target", "method": "Reset", "argument": 1},
        {"object": {"ref": "left"}, "component": "Target", "method": "Add"},
        {"object": {"ref": "left"}, "component": "Target", "method": "Add", "argument": "two"},
        {"object": {"ref": "left"}, "component": "Target", "methd": "Add"},
        {"object": null, "component": "Target", "method": "Reset"}])"));
    const std::string file = Display("templates/rig.json") + ": Rig/Probe.poked";
    const std::string message = ContentErrorOf([&] { Build("templates/rig.json"); });
    // The order of the lines follows the list index, and one bad listener does not stop the check
    // of the next. Where the fault lies in a single value the path goes on to it, as in
    // "[5].argument"; otherwise it ends at the listener.
    EXPECT_EQ(message,
              file + "[0].object: no object or component has the id \"lefty\"\n" + file +
                  "[1]: unknown component type \"Targte\" (did you mean \"Target\"?)\n" + file +
                  "[2]: 'Rig/Left' has no Probe component\n" + file +
                  "[3]: 'Rig/Right' has 2 Target components; give the listener one by its id\n" + file +
                  "[4]: Target has no method \"Ad\" that content may call (did you mean \"Add\"?)\n" + file +
                  "[5].argument: Target.Reset takes no argument\n" + file +
                  "[6]: Target.Add takes an integer; give it as \"argument\"\n" + file +
                  "[7].argument: expected an integer, got a string\n" + file +
                  "[8].methd: unknown field (did you mean \"method\"?)\n" + file +
                  "[8]: a listener needs \"method\"\n" + file +
                  "[9].object: a listener needs an object to call");
}

TEST_F(EventFieldsTest, AMethodNameIsDeclaredOnce) {
    FieldTable<Target> table;
    table.Method("Add", &Target::Add);
    // The same name with a different method must still be refused. It is a logic_error and not a
    // ContentError, since the mistake is in the code that describes the class and not in a content
    // file.
    EXPECT_THROW(table.Method("Add", &Target::Reset), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
