/*
 * Checks that an application quit broadcast through the service registry reaches a live handler
 * component and comes out as its own event, exactly once.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneRoots.h"
#include "engine/core/Services.h"
#include "foundation/sound/EngineEventsHandler.h"

namespace Game::Scripts::Infrastructure {
namespace {

TEST(EngineEventsHandler, the_application_quit_raises_the_quit_event_once) {
    engine::Services services;
    engine::SceneRoots scene(services);
    scene.SetLive(true);
    auto& handler = scene.CreateRoot("EngineEvents").AddComponent<EngineEventsHandler>();
    int quits = 0;
    const auto subscription = handler.OnApplicationQuitEvent().Subscribe([&] { ++quits; });

    services.GetRegistry().BroadcastApplicationPause(true);
    // A pause goes out through the same registry and must not be taken for a quit.
    EXPECT_EQ(quits, 0);
    services.GetRegistry().BroadcastApplicationQuit();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
