/*
 * Checks how switching an object, an ancestor or a scene on and off decides which objects count as
 * active and which component callbacks run. Recorder components write their callbacks into the
 * fixture's journal. Tests build a tree, clear the journal where the setup has left entries,
 * change the activity and compare the whole journal, so an extra or missing callback fails as well
 * as one out of order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/CoreFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Recorder;

class ActivityTest : public testing::CoreFixture {};

TEST_F(ActivityTest, ActiveInHierarchyIsKeptCurrentThroughAncestors) {
    GameObject& top = Root("Top");
    GameObject& middle = top.CreateChild("Middle");
    GameObject& leaf = middle.CreateChild("Leaf");

    top.SetActive(false);
    EXPECT_FALSE(middle.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // The object's own flag is untouched by its ancestor; only the combined state changes.
    EXPECT_TRUE(leaf.ActiveSelf());

    // The flag changes while leaf is already inactive through top, and must still count when top
    // comes back.
    leaf.SetActive(false);
    top.SetActive(true);
    EXPECT_TRUE(middle.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());

    leaf.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());

    // A scene that isn't live acts on its roots like an inactive ancestor, though the objects' own
    // flags are still true.
    scene.SetLive(false);
    EXPECT_FALSE(top.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST_F(ActivityTest, DeactivatingDisablesTheEnabledComponentsOfTheSubtreeTopDown) {
    GameObject& top = Root("Top");
    top.AddComponent<Recorder>(journal, "top");
    GameObject& child = top.CreateChild("Child");
    child.AddComponent<Recorder>(journal, "child");
    // Switched off before the journal is cleared, this one must stay silent below: its object's
    // activity changes, but its own flag doesn't.
    child.AddComponent<Recorder>(journal, "disabled").SetEnabled(false);
    journal.clear();

    top.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("top.OnDisable", "child.OnDisable"));
    journal.clear();

    top.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("top.OnEnable", "child.OnEnable"));
}

TEST_F(ActivityTest, AComponentOnAnInactiveObjectAwakesWhenTheObjectFirstBecomesActive) {
    GameObject& object = Root("Object");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal, "late");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable"));
    EXPECT_TRUE(recorder.IsActiveAndEnabled());

    // A second round gives OnDisable and OnEnable again but no second Awake.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable", "late.OnDisable", "late.OnEnable"));
}

TEST_F(ActivityTest, ADisabledComponentAwakesButIsEnabledOnlyWhenAsked) {
    GameObject& object = Root("Object");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal, "c");
    // Awake follows the activity of the object, not the enabled flag of the component.
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake"));

    recorder.SetEnabled(true);
    // Setting the same value again is no change, so it must not add a second OnEnable.
    recorder.SetEnabled(true);
    recorder.SetEnabled(false);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
}

TEST_F(ActivityTest, MovingUnderAnInactiveParentDeactivatesAndMovingBackReactivates) {
    GameObject& hidden = Root("Hidden");
    hidden.SetActive(false);
    GameObject& object = Root("Object");
    object.AddComponent<Recorder>(journal, "c");
    journal.clear();

    object.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(object.ActiveInHierarchy());
    object.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST_F(ActivityTest, ACallbackThatDeactivatesItsObjectStopsTheRestOfTheActivation) {
    GameObject& object = Root("Object");
    object.SetActive(false);
    auto& first = object.AddComponent<Recorder>(journal, "first");
    object.AddComponent<Recorder>(journal, "second");
    object.CreateChild("Child").AddComponent<Recorder>(journal, "child");
    // Limits the reaction to the first OnEnable; otherwise the second activation below would
    // switch the object off again.
    bool once = true;
    first.react = [&](const std::string& callback) {
        if (callback == "OnEnable" && once) {
            once = false;
            object.SetActive(false);
        }
    };

    object.SetActive(true);
    // OnDisable runs from within the OnEnable of the same component. The activation must then
    // notice that the object is off and stop before second and child get their Awake.
    EXPECT_THAT(journal, ElementsAre("first.Awake", "first.OnEnable", "first.OnDisable"));
    EXPECT_FALSE(object.ActiveInHierarchy());
    journal.clear();

    object.SetActive(true);
    // first has had its Awake and gets only OnEnable, while the two that were skipped get their
    // Awake now.
    EXPECT_THAT(journal, ElementsAre("first.OnEnable", "second.Awake", "second.OnEnable", "child.Awake",
                                     "child.OnEnable"));
}

}  // namespace
}  // namespace engine
