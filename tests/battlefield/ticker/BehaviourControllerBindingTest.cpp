#include <gtest/gtest.h>

#include "battlefield/ticker/IBehaviourController.h"
#include "tests/foundation/installers/BootFixture.h"

namespace Game::Scripts::Installers::Testing {
namespace {

class Behaviour final : public engine::Component {};

using ApplicationTicker = BootFixture;

// The application scope makes, initialises and ticks the ticker: a registered action runs every 10th frame.
TEST_F(ApplicationTicker, runs_each_registered_action_once_every_ten_frames) {
    Boot();
    auto& ticker = Application().Resolve<Infrastructure::IBehaviourController>();
    Behaviour& owner = world.GetSceneManager().StartScene().CreateRoot("Soldier").AddComponent<Behaviour>();
    int runs = 0;
    ticker.AddToOrder([&runs] { ++runs; }, owner);
    world.Step(30);
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace Game::Scripts::Installers::Testing
