/*
 * Checks which components the lookups find and in what order: on one object, down to children, up
 * to parents, and across live scenes through the services. The component classes carry labels, and
 * Labels turns a result into strings so that its order can be compared. Where order matters,
 * components are added in another order than the tree's, so the order of adding can't pass for
 * tree order. The last test covers the lookup by tag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Not derived from Component, so a query for it has to find out whether a component also has this
// base.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual const std::string& Label() const = 0;
};

// Has a Label method of the same shape but not the interface, so a query for IDamageable must pass
// it over.
class Labelled : public Component {
public:
    explicit Labelled(std::string label) : label(std::move(label)) {}
    const std::string& Label() const { return label; }

private:
    std::string label;
};

// Can be found both as a Component and as an IDamageable. Building has the same two bases, so an
// interface query has to span both classes.
class Unit : public Component, public IDamageable {
public:
    explicit Unit(std::string label) : label(std::move(label)) {}
    const std::string& Label() const override { return label; }

private:
    std::string label;
};

class Building : public Component, public IDamageable {
public:
    explicit Building(std::string label) : label(std::move(label)) {}
    const std::string& Label() const override { return label; }

private:
    std::string label;
};

// Works for the classes and the interface alike, as it needs only a const Label(). The pointers
// must not be null.
template <class T>
std::vector<std::string> Labels(const std::vector<T*>& found) {
    std::vector<std::string> labels;
    for (const T* item : found) labels.push_back(item->Label());
    return labels;
}

class ComponentQueryTest : public testing::CoreFixture {
protected:
    std::vector<std::string> Found(bool includeInactive = false) {
        return Labels(services.FindObjectsOfType<Labelled>(includeInactive));
    }
};

TEST_F(ComponentQueryTest, GetComponentLooksAtTheObjectOnlyWhileChildrenAndParentsSearchFurther) {
    GameObject& parent = Root("Parent");
    parent.AddComponent<Labelled>("parent");
    GameObject& child = parent.CreateChild("Child");
    child.AddComponent<Unit>("child unit");

    EXPECT_EQ(parent.GetComponent<Unit>(), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Unit>()->Label(), "child unit");
    EXPECT_EQ(child.GetComponent<Labelled>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Labelled>()->Label(), "parent");
    // The upward search starts at the object itself, so the child finds its own Unit.
    EXPECT_EQ(child.GetComponentInParent<Unit>()->Label(), "child unit");
    // The upward search never goes down, so the Unit on the child stays unseen.
    EXPECT_EQ(parent.GetComponentInParent<Unit>(), nullptr);
}

TEST_F(ComponentQueryTest, AnInterfaceOrBaseQueryFindsTheFirstComponentThatIsOne) {
    GameObject& object = Root("Object");
    object.AddComponent<Labelled>("plain");
    object.AddComponent<Building>("building");
    object.AddComponent<Unit>("unit");

    EXPECT_EQ(object.GetComponent<IDamageable>()->Label(), "building");
    // Component is a base of all three, so the first one added is the answer, here the Labelled
    // that the interface query passed over.
    EXPECT_EQ(object.GetComponent<Component>(), &object.GetComponentAt(0));
    EXPECT_THAT(Labels(object.GetComponents<IDamageable>()), ElementsAre("building", "unit"));
}

TEST_F(ComponentQueryTest, ChildrenQueriesWalkDepthFirstAndSkipInactiveObjectsUnlessAsked) {
    GameObject& root = Root("Root");
    root.AddComponent<Labelled>("root");
    GameObject& first = root.CreateChild("First");
    first.AddComponent<Labelled>("first");
    first.CreateChild("Nested").AddComponent<Labelled>("nested");
    GameObject& second = root.CreateChild("Second");
    second.AddComponent<Labelled>("second");
    // Nested keeps its own active flag but is inactive through First, so both drop out of the
    // default query.
    first.SetActive(false);

    EXPECT_THAT(Labels(root.GetComponentsInChildren<Labelled>()), ElementsAre("root", "second"));
    EXPECT_THAT(Labels(root.GetComponentsInChildren<Labelled>(true)),
                ElementsAre("root", "first", "nested", "second"));
    // The object the search starts from is held to the same rule, so an inactive start gives
    // nothing unless inactive objects are asked for.
    EXPECT_EQ(first.GetComponentInChildren<Labelled>(), nullptr);
    EXPECT_EQ(first.GetComponentInChildren<Labelled>(true)->Label(), "first");
}

TEST_F(ComponentQueryTest, FindObjectsOfTypeGoesInSceneOrderThenDepthFirstPreOrder) {
    // Created after the fixture's scene but filled before it: its component is the oldest of all
    // and must still come last.
    SceneRoots later(services);
    later.SetLive(true);
    later.CreateRoot("LaterRoot").AddComponent<Labelled>("later scene");

    GameObject& a = Root("A");
    // A1 gets its component before its parent does, and A1x only after B, so sorting by age would
    // give a different list from the walk down the tree.
    a.CreateChild("A1").AddComponent<Labelled>("a1");
    a.AddComponent<Labelled>("a");
    a.AddComponent<Labelled>("a second");
    Root("B").AddComponent<Labelled>("b");
    a.GetChild(0).CreateChild("A1x").AddComponent<Labelled>("a1x");
    a.CreateChild("A2").AddComponent<Labelled>("a2");

    EXPECT_THAT(Found(), ElementsAre("a", "a second", "a1", "a1x", "a2", "b", "later scene"));
    EXPECT_EQ(services.FindObjectOfType<Labelled>()->Label(), "a");

    // Child 1 of A is A2. Without a parent it becomes the last root of the scene, so a2 moves from
    // before b to after it.
    a.GetChild(1).GetTransform().SetParent(nullptr);
    EXPECT_THAT(Found(), ElementsAre("a", "a second", "a1", "a1x", "b", "a2", "later scene"));
}

TEST_F(ComponentQueryTest, FindObjectsOfTypeSeesActiveObjectsOfLiveScenesOnly) {
    GameObject& active = Root("Active");
    active.AddComponent<Labelled>("enabled");
    // The search looks at the activity of the object, not at the enabled flag of the component, so
    // this one is found.
    active.AddComponent<Labelled>("disabled").SetEnabled(false);
    GameObject& inactive = Root("Inactive");
    inactive.AddComponent<Labelled>("inactive");
    inactive.SetActive(false);
    // Neither this scene, which is never set live, nor the detached tree below may show up even
    // with includeInactive: that flag only adds inactive objects of live scenes.
    SceneRoots notLive(services);
    notLive.CreateRoot("Waiting").AddComponent<Labelled>("not live");
    auto detached = GameObject::CreateDetached(services, "Detached");
    detached->AddComponent<Labelled>("detached");

    EXPECT_THAT(Found(), ElementsAre("enabled", "disabled"));
    EXPECT_THAT(Found(true), ElementsAre("enabled", "disabled", "inactive"));
}

TEST_F(ComponentQueryTest, FindObjectsOfTypeAnswersInterfacesAcrossClassesAndForgetsTheDestroyed) {
    Root("Tower").AddComponent<Building>("tower");
    GameObject& soldier = Root("Soldier");
    auto& unit = soldier.AddComponent<Unit>("soldier");
    Root("Shed").AddComponent<Building>("shed");
    Root("Plain").AddComponent<Labelled>("plain");

    // The results follow the order of the roots and aren't grouped by class: the Unit stands
    // between the two Buildings.
    EXPECT_THAT(Labels(services.FindObjectsOfType<IDamageable>()), ElementsAre("tower", "soldier", "shed"));
    // The component goes only in the registry's destroy step, which EndFrame runs, so the query
    // right after this still returns it.
    Destroy(unit);
    EXPECT_THAT(Labels(services.FindObjectsOfType<IDamageable>()), ElementsAre("tower", "soldier", "shed"));
    EndFrame();
    EXPECT_THAT(Labels(services.FindObjectsOfType<IDamageable>()), ElementsAre("tower", "shed"));
    EXPECT_THAT(Labels(services.FindObjectsOfType<Unit>()), IsEmpty());
    EXPECT_EQ(services.FindObjectOfType<Unit>(), nullptr);
}

TEST_F(ComponentQueryTest, FindWithTagGivesTheFirstActiveTaggedObject) {
    // Hidden comes first but is inactive. Of the two active objects with the tag, Point lies below
    // an earlier root than Other, so Point is the answer.
    GameObject& hidden = Root("Hidden");
    hidden.SetTag("SpecRocket");
    hidden.SetActive(false);
    GameObject& launcher = Root("Launcher");
    GameObject& point = launcher.CreateChild("Point");
    point.SetTag("SpecRocket");
    Root("Other").SetTag("SpecRocket");

    EXPECT_EQ(services.GetRegistry().FindWithTag("SpecRocket"), &point);
    EXPECT_EQ(services.GetRegistry().FindWithTag("Missing"), nullptr);
    // An object that was given no tag compares equal to the untagged constant.
    EXPECT_TRUE(Root("Plain").CompareTag(GameObject::untagged));
}

}  // namespace
}  // namespace engine
