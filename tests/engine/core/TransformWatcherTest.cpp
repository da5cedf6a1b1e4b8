/*
 * Checks when a transform tells its watcher that it changed. A notice is sent for the first move
 * after the matrix was read, and further moves stay silent until LocalToWorldMatrix is called
 * again. Moves of a parent count too, and a transform holds one watcher at a time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ITransformWatcher.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine {
namespace {

class Watcher : public ITransformWatcher {
public:
    void OnTransformChanged(Transform& transform) override { heard.push_back(&transform); }
    std::vector<Transform*> heard;
};

class TransformWatcherTest : public testing::CoreFixture {};

TEST_F(TransformWatcherTest, HearsEachMoveOnceUntilItReadsTheMatrixAgain) {
    GameObject& parent = Root("Parent");
    GameObject& child = parent.CreateChild("Child");
    Transform& watched = child.GetTransform();
    Watcher watcher;
    watched.SetWatcher(&watcher);
    // Reading the matrix arms the notice; the two setters below then yield one entry between them.
    watched.LocalToWorldMatrix();

    watched.SetLocalPosition({1.0f, 0.0f, 0.0f});
    watched.SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(watcher.heard.size(), 1u);

    watched.LocalToWorldMatrix();
    parent.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(watcher.heard.size(), 2u);

    watched.LocalToWorldMatrix();
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // The scale change gave the third notice. A new layer gives the fourth without another matrix
    // read, and setting the same layer again adds none.
    child.SetLayer(4);
    child.SetLayer(4);
    EXPECT_EQ(watcher.heard, (std::vector<Transform*>{&watched, &watched, &watched, &watched}));

    watched.SetWatcher(nullptr);
    watched.LocalToWorldMatrix();
    watched.SetLocalPosition(Vector3::zero);
    EXPECT_EQ(watcher.heard.size(), 4u);
}

TEST_F(TransformWatcherTest, ASecondWatcherIsRefused) {
    Transform& transform = Root("Crate").GetTransform();
    Watcher first;
    Watcher second;
    transform.SetWatcher(&first);
    // Setting the current watcher again is accepted; a different one is refused and the first
    // stays.
    EXPECT_NO_THROW(transform.SetWatcher(&first));
    EXPECT_THROW(transform.SetWatcher(&second), std::logic_error);
    EXPECT_EQ(transform.Watcher(), &first);
}

}  // namespace
}  // namespace engine
