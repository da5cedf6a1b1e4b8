/*
 * Checks how Instantiate builds a factory's tree, places it and wakes it: in the default scene or
 * under a parent, with the template's local values or a given world pose, and with an optional
 * step between placing and waking. A shared template builds a small tree of Recorder components,
 * so the journal shows when each callback ran. The last test covers a factory that builds nothing
 * and a registry without a default scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Instantiate.h"
#include "engine/core/ObjectTemplate.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/math/MathMatchers.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::IsNear;
using testing::Recorder;

class InstantiateTest : public testing::CoreFixture {
protected:
    // A root with two recorders and a child with one, its root at a local position of (1, 0, 0).
    ObjectTemplate unit{"Unit", [this](GameObject& root) {
                            // Runs at each build rather than here. It writes to the fixture's
                            // journal, a base class member that is constructed before the template
                            // and outlives it.
                            root.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
                            root.AddComponent<Recorder>(journal, "root");
                            root.AddComponent<Recorder>(journal, "root2");
                            root.CreateChild("Child").AddComponent<Recorder>(journal, "child");
                        }};
};

TEST_F(InstantiateTest, AwakeAndEnableOfTheWholeTreeRunInsideTheCallTopDown) {
    GameObject& made = Instantiate(services, unit);
    // Each component gets both Awake and OnEnable before the next one gets its turn, and the
    // root's components come before the child's.
    EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable", "root2.Awake", "root2.OnEnable",
                                     "child.Awake", "child.OnEnable"));
    EXPECT_EQ(made.GetScene(), &scene);
    EXPECT_EQ(made.Name(), "Unit");
}

TEST_F(InstantiateTest, PreparationSeesThePlacedTreeBeforeAnythingAwakes) {
    GameObject& parent = Root("Parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    Instantiate(unit, parent.GetTransform(), [&](GameObject& placed) {
        journal.push_back("prepare");
        EXPECT_EQ(placed.Parent(), &parent);
        // The parent's x of 10 plus the template's local 1 gives 11, so the tree is already placed
        // under its parent at this point.
        EXPECT_THAT(placed.GetTransform().Position(), IsNear({11.0f, 0.0f, 0.0f}));
    });
    // Ends the test on an empty journal, since front() on an empty vector is undefined.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "prepare");
    // One prepare entry plus two callbacks for each of three recorders: 1 + 3 * 2 = 7.
    EXPECT_EQ(journal.size(), 7u);
}

TEST_F(InstantiateTest, PlacementKeepsLocalValuesOrTakesTheGivenWorldPose) {
    GameObject& parent = Root("Parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));

    GameObject& local = Instantiate(unit, parent.GetTransform());
    EXPECT_THAT(local.GetTransform().LocalPosition(), IsNear({1.0f, 0.0f, 0.0f}));
    // A turn of 90 degrees about y takes local +x to world -z, so (1, 0, 0) becomes (0, 0, -1);
    // adding the parent's position gives (10, 0, -1).
    EXPECT_THAT(local.GetTransform().Position(), IsNear({10.0f, 0.0f, -1.0f}, 1e-5f));

    const Quaternion facing = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    // The pose is in world space, so neither the parent's offset nor its turn may show in the
    // result. Half a turn about y makes forward point back.
    GameObject& placed = Instantiate(unit, parent.GetTransform(), {0.0f, 3.0f, 0.0f}, facing);
    EXPECT_THAT(placed.GetTransform().Position(), IsNear({0.0f, 3.0f, 0.0f}, 1e-5f));
    EXPECT_THAT(placed.GetTransform().Forward(), IsNear(Vector3::back, 1e-5f));
    EXPECT_EQ(placed.Parent(), &parent);

    // The given position replaces the template's (1, 0, 0) instead of being added to it.
    GameObject& root = Instantiate(services, unit, {5.0f, 0.0f, 5.0f}, Quaternion::identity);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_THAT(root.GetTransform().Position(), IsNear({5.0f, 0.0f, 5.0f}));
}

TEST_F(InstantiateTest, UnderAnInactiveParentNothingAwakesUntilItIsActivated) {
    GameObject& parent = Root("Parent");
    parent.SetActive(false);
    Instantiate(unit, parent.GetTransform());
    EXPECT_THAT(journal, IsEmpty());
    parent.SetActive(true);
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(InstantiateTest, FailuresNameTheTemplate) {
    // A factory that returns no tree must lead to an exception that carries the factory's name.
    class Empty : public IObjectFactory {
    public:
        const std::string& Name() const override { return name; }
        std::unique_ptr<GameObject> Build(Services&) const override { return nullptr; }

    private:
        std::string name = "Broken";
    };
    try {
        Instantiate(services, Empty());
        ADD_FAILURE() << "an empty template was instantiated";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos);
    }

    // Comes last because it takes away the scene that a call without a parent needs.
    services.GetRegistry().SetDefaultScene(nullptr);
    EXPECT_THROW(Instantiate(services, unit), std::logic_error);
}

}  // namespace
}  // namespace engine
