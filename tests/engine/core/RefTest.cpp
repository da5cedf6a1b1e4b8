/*
 * Checks that a Ref follows the life of its target: valid until the destroy step, empty
 * afterwards, and comparable and convertible between types. Tests take handles, destroy or free
 * the target, run EndFrame where the destroy is deferred, and then look at the handles. Raw
 * references to a destroyed target must not be used after that step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Destroy.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine {
namespace {

class ITarget {
public:
    virtual ~ITarget() = default;
};

class Target : public Component, public ITarget {};

class RefTest : public testing::CoreFixture {};

TEST_F(RefTest, AHandleStaysValidUntilTheEndOfTheFrameOfTheDestroy) {
    GameObject& object = Root("Object");
    auto& target = object.AddComponent<Target>();
    const Ref<GameObject> objectRef = object;
    const Ref<Target> componentRef = target;
    // With two bases, the ITarget part may lie at another address than the Component part, so the
    // handle has to find the engine object from the interface pointer.
    const Ref<ITarget> interfaceRef = static_cast<ITarget*>(&target);
    const Ref<Target> copy = componentRef;

    Destroy(object);
    // Still readable here, as the object is only marked until EndFrame frees it.
    EXPECT_TRUE(object.IsDestroying());
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(componentRef.Get(), &target);

    EndFrame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(interfaceRef);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_TRUE(copy == nullptr);
    // Access through an empty handle throws instead of reading freed memory.
    EXPECT_THROW(copy->GetGameObject(), std::logic_error);
}

TEST_F(RefTest, HandlesToADestroyedParentsChildrenTurnFalseToo) {
    GameObject& parent = Root("Parent");
    const Ref<GameObject> child = parent.CreateChild("Child");
    // Two levels below the object passed to Destroy, so the destroy has to reach the whole
    // subtree.
    const Ref<Target> grandchildComponent = child->CreateChild("Grandchild").AddComponent<Target>();
    Destroy(parent);
    EndFrame();
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchildComponent);
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(RefTest, HandlesCompareByTheirLiveTargetAndConvert) {
    GameObject& object = Root("Object");
    auto& target = object.AddComponent<Target>();
    const Ref<Target> first = target;
    const Ref<Component> widened = first;
    EXPECT_TRUE(widened == Ref<Component>(&target));
    EXPECT_TRUE(first == &target);
    EXPECT_FALSE(first == Ref<Target>());
    EXPECT_EQ(widened.As<Target>().Get(), &target);
    // A conversion to a type the target doesn't have gives an empty handle, not an error.
    EXPECT_FALSE(widened.As<RefTest>());

    Destroy(target);
    EndFrame();
    // A handle that lost its target equals one that never had any; while the target lived, the
    // same comparison was false.
    EXPECT_TRUE(first == Ref<Target>());
    EXPECT_TRUE(object.IsAlive());
    EXPECT_EQ(object.GetComponent<Target>(), nullptr);
}

TEST_F(RefTest, ObjectsFreedWithTheirSceneTurnHandlesFalse) {
    Ref<Target> handle;
    {
        // Leaving this block frees the scene and its objects without Destroy or EndFrame.
        SceneRoots temporary(services);
        temporary.SetLive(true);
        handle = temporary.CreateRoot("Object").AddComponent<Target>();
        EXPECT_TRUE(handle);
    }
    EXPECT_FALSE(handle);
    EXPECT_EQ(services.GetRegistry().ComponentCount(), 0u);
}

TEST_F(RefTest, OnlyEngineObjectsCanBeHeld) {
    // Has the interface but is no engine object, so there is no life to follow and the handle
    // refuses it. A null pointer is accepted.
    ITarget plain;
    EXPECT_THROW(Ref<ITarget>{&plain}, std::logic_error);
    EXPECT_FALSE(Ref<ITarget>(nullptr));
}

}  // namespace
}  // namespace engine
