#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CallbackOwner.h"
#include "engine/core/ObjectTemplate.h"
#include "tests/engine/di/ContainerFixture.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;

// Writes whose object was current while its initialise hook ran.
class OwnerWitness : public IInitializable {
public:
    void Construct(Journal& target) { journal = &target; }
    void Initialize() override {
        Object* owner = CurrentCallbackOwner();
        journal->push_back(owner == nullptr ? "no owner" : "owned");
    }

private:
    Journal* journal = nullptr;
};

class Spawner : public Component {};

// A unit spawned from a component's callback: its scope's services are not that component's, so a
// subscription they make without an owner must not end with the spawner.
TEST_F(ContainerFixture, InitialiseHooksOfAnInstantiatedScopeRunWithoutTheCallersOwner) {
    BuildProject();
    AddScene(
        "Start", [](ScopeBuilder&) {},
        [](Scene& scene) { scene.CreateRoot("Spawner").AddComponent<Spawner>(); });
    PopulateStartScene();
    world.Step();
    const ObjectTemplate unit("Unit", [](GameObject& root) {
        AddObjectContext(root, [](ScopeBuilder& builder) { builder.BindInterfaces<OwnerWitness>(); });
    });
    Spawner& spawner = *world.GetSceneManager().StartScene().GetRoot(1).GetComponent<Spawner>();

    {
        const CallbackOwnerScope spawning(&spawner);
        ScopeOf("Start").Instantiate(unit, spawner.GetTransform());
        EXPECT_EQ(CurrentCallbackOwner(), &spawner);
    }

    EXPECT_THAT(journal, ElementsAre("no owner"));
}

}  // namespace
}  // namespace engine::di::testing
