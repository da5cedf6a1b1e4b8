#pragma once

// The saved-data service wired as the application scope wires it, over an in-memory store that
// counts the record's writes, with an engine-events component in a live scene for the quit event.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"
#include "engine/platform/InMemoryKeyValueStore.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/PlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/sound/EngineEventsHandler.h"

namespace Game::Scripts::Infrastructure::Testing {

// Counts SetString calls so a test can tell a load (no write) from a save.
class CountingStore final : public engine::IKeyValueStore {
public:
    std::string GetString(const std::string& key) const override { return store.GetString(key); }
    bool HasKey(const std::string& key) const override { return store.HasKey(key); }
    void SetString(const std::string& key, const std::string& value) override {
        ++writes;
        store.SetString(key, value);
        if (onWrite) onWrite();
    }
    void DeleteKey(const std::string& key) override { store.DeleteKey(key); }
    void Save() override { store.Save(); }

    std::size_t Writes() const { return writes; }
    // Runs after every write, so a test can see what else had happened by then.
    std::function<void()> onWrite;

private:
    engine::InMemoryKeyValueStore store;
    std::size_t writes = 0;
};

struct PlayerDataFixture {
    explicit PlayerDataFixture(std::optional<std::string> storedRecord = std::nullopt,
                               std::string version = "2.18")
        : application(std::move(version)) {
        scene.SetLive(true);
        engineEvents = &scene.CreateRoot("EngineEvents").AddComponent<EngineEventsHandler>();
        if (storedRecord) {
            store.SetString("PlayerData", *storedRecord);
            writesBeforeStart = store.Writes();
        }
        controller.Construct(dronesConfig, *engineEvents, levelEvents, store, application);
    }

    std::string Stored() const { return store.GetString("PlayerData"); }
    std::size_t WritesSinceStart() const { return store.Writes() - writesBeforeStart; }
    void Quit() { services.GetRegistry().BroadcastApplicationQuit(); }

    // Keeps the service's lines off stderr; a test's own capture, made later, takes them instead.
    engine::LogCapture quietLog;
    engine::Services services;
    engine::SceneRoots scene{services};
    EngineEventsHandler* engineEvents = nullptr;
    LevelEvents levelEvents;
    CountingStore store;
    std::size_t writesBeforeStart = 0;
    engine::Application application;
    Configs::DronesConfig dronesConfig;
    PlayerDataController controller;
};

}  // namespace Game::Scripts::Infrastructure::Testing
