/*
 * Checks that ray casts and overlap queries see changes to transforms, layers and enabled flags
 * made since the last step, with no step or explicit sync in between. The fixture hangs one box
 * under a holder object, so it can be moved directly or through its parent, and most checks
 * measure how far a ray along +Z gets. The later tests follow the watcher on the object's
 * transform: it is there while the object has an enabled collider, goes with the last one, and is
 * left alone when another system already holds the place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ITransformWatcher.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Queries asked again within one frame, after game code moved what they look for.
class QuerySync : public ::testing::Test {
public:
    // World and physics are initialised before this body runs because they are members, so the
    // collider finds its system. The box is one unit wide and centred at 10, which puts its near
    // face at 9.5.
    QuerySync() {
        holder = &world.GetSceneManager().StartScene().CreateRoot("Holder");
        target = &holder->CreateChild("Target");
        target->GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        collider = &target->AddComponent<BoxCollider>();
        world.Step();
    }

    // Distance along +Z from the origin to the first collider on any layer, -1 for none.
    float Ahead(LayerMask mask = LayerMask::All()) {
        ColliderHit hit;
        // A real distance is not negative, so -1 can stand for a miss. The reach of 100 is well
        // beyond every position used here.
        return physics.Raycast(Ray(Vector3::zero, Vector3::forward), hit, 100.0f, mask) ? hit.distance
                                                                                        : -1.0f;
    }

    World world;
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>(world.GetServices());
    GameObject* holder = nullptr;
    GameObject* target = nullptr;
    BoxCollider* collider = nullptr;
};

TEST_F(QuerySync, AQueryAfterAMoveInTheSameFrameSeesTheColliderWhereItIsNow) {
    // The last field is for a second query, a small sphere at the starting centre: it tells
    // whether the box should still be found there, which catches a stale copy left behind.
    struct Case {
        std::string name;
        std::function<void(QuerySync&)> change;
        float distance;
        LayerMask mask;
        bool stillAtTen;
    };
    const std::vector<Case> cases = {
        {"moved itself",
         [](QuerySync& t) {
             t.target->GetTransform().SetLocalPosition({0.0f, 0.0f, 20.0f});
         },
         19.5f, LayerMask::All(), false},
        {"moved by its parent",
         [](QuerySync& t) {
             // The box's own local position stays at 10; the parent adds 5, so the face is at 15 -
             // 0.5 = 14.5.
             t.holder->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
         },
         14.5f, LayerMask::All(), false},
        {"scaled",
         [](QuerySync& t) {
             // Half of 4 is 2, so the near face comes forward to 10 - 2 = 8 while the centre stays
             // put.
             t.target->GetTransform().SetLocalScale({4.0f, 4.0f, 4.0f});
         },
         8.0f, LayerMask::All(), true},
        {"put on another layer", [](QuerySync& t) { t.target->SetLayer(Layers::ignoreRaycastLayer); }, -1.0f,
         LayerMask::DefaultRaycastLayers(), true},
        {"moved out of the ray",
         [](QuerySync& t) {
             // The box now spans x from 4.5 to 5.5, clear of a ray along x = 0.
             t.holder->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
         },
         -1.0f, LayerMask::All(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so layer, parent, position and scale are all put back first.
        // The assert then proves the starting point, or a leftover from one case could pass for a
        // result of the next.
        target->SetLayer(Layers::defaultLayer);
        holder->GetTransform().SetPosition(Vector3::zero);
        target->GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        target->GetTransform().SetLocalScale(Vector3::one);
        world.Step();
        ASSERT_FLOAT_EQ(Ahead(), 9.5f);

        c.change(*this);

        EXPECT_FLOAT_EQ(Ahead(c.mask), c.distance);
        EXPECT_EQ(!physics.OverlapSphere({0.0f, 0.0f, 10.0f}, 0.1f).empty(), c.stillAtTen);
    }
}

TEST_F(QuerySync, AColliderSwitchedOffAndOnAgainIsSeenWhereItWasMovedMeanwhile) {
    collider->SetEnabled(false);
    // Moved while switched off, so the new place has to be picked up when the collider is enabled:
    // 30 - 0.5 = 29.5. The move to 40 afterwards shows that it is followed again.
    target->GetTransform().SetLocalPosition({0.0f, 0.0f, 30.0f});
    EXPECT_FLOAT_EQ(Ahead(), -1.0f);
    collider->SetEnabled(true);
    EXPECT_FLOAT_EQ(Ahead(), 29.5f);
    target->GetTransform().SetLocalPosition({0.0f, 0.0f, 40.0f});
    EXPECT_FLOAT_EQ(Ahead(), 39.5f);
}

TEST_F(QuerySync, EveryColliderOfAnObjectFollowsItUntilItsLastOneLeaves) {
    // A second box 5 m nearer the origin, on the same object.
    auto& nearer = target->AddComponent<BoxCollider>();
    // Centred at 10 - 5 = 5, its near face is at 4.5 and hides the first box from the ray.
    nearer.SetCenter({0.0f, 0.0f, -5.0f});
    EXPECT_FLOAT_EQ(Ahead(), 4.5f);
    holder->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    EXPECT_FLOAT_EQ(Ahead(), 14.5f);

    // The one left keeps following the object.
    nearer.SetEnabled(false);
    // With the nearer box off, the ray reaches the first one at 10 + 10 - 0.5 = 19.5.
    EXPECT_FLOAT_EQ(Ahead(), 19.5f);
    holder->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    EXPECT_FLOAT_EQ(Ahead(), 29.5f);
    // It missed the holder's move to 20 while off and must come back at the new place: 20 + 10 - 5
    // - 0.5 = 24.5.
    nearer.SetEnabled(true);
    EXPECT_FLOAT_EQ(Ahead(), 24.5f);

    // With none left, nothing watches the object any more.
    collider->SetEnabled(false);
    nearer.SetEnabled(false);
    EXPECT_EQ(target->GetTransform().Watcher(), nullptr);
    EXPECT_FLOAT_EQ(Ahead(), -1.0f);
    collider->SetEnabled(true);
    EXPECT_NE(target->GetTransform().Watcher(), nullptr);
    // A non-null watcher alone would not prove much; this move shows that it is passed on to the
    // collider again.
    holder->GetTransform().SetPosition(Vector3::zero);
    EXPECT_FLOAT_EQ(Ahead(), 9.5f);
}

TEST_F(QuerySync, AColliderOnAnObjectWatchedByAnotherSystemIsReportedAndLeftOutWhole) {
    struct OtherSystem final : ITransformWatcher {
        void OnTransformChanged(Transform&) override {}
    } other;
    GameObject& watched = world.GetSceneManager().StartScene().CreateRoot("Watched");
    // Nearer than the fixture's box, so a collider let in by mistake would give 4.5 in place of
    // 9.5.
    watched.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    watched.GetTransform().SetWatcher(&other);
    const LogCapture log;

    auto& refused = watched.AddComponent<BoxCollider>();

    EXPECT_TRUE(log.Contains("watched by another system")) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(refused.Id().IsValid());
    EXPECT_FLOAT_EQ(Ahead(), 9.5f);
    // Leaving it behind does not take the other system's watch away.
    refused.SetEnabled(false);
    EXPECT_EQ(watched.GetTransform().Watcher(), &other);
    // The watcher is a local that dies before the fixture's world, so the transform must let go of
    // its pointer first.
    watched.GetTransform().SetWatcher(nullptr);
}

}  // namespace
}  // namespace engine
