#pragma once

// A world whose scene source knows "Lobby" and "Battle", each a root holding a recorder, and a listener
// that writes the scene steps into the same journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine::testing {

class JournalListener : public ISceneListener {
public:
    explicit JournalListener(Journal& journal) : journal(journal) {}
    void OnSceneBuilt(Scene& scene) override { journal.push_back("built " + scene.Name()); }
    void OnSceneLoaded(Scene& scene) override { journal.push_back("loaded " + scene.Name()); }
    void OnSceneUnloading(Scene& scene) override { journal.push_back("unloading " + scene.Name()); }

private:
    Journal& journal;
};

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        auto source = std::make_shared<CodeSceneSource>();
        for (const char* name : {"Lobby", "Battle"}) {
            source->Add(name, [this, name](Scene& scene, World&) {
                scene.CreateRoot(std::string(name) + "Root")
                    .AddComponent<Recorder>(journal, name, Phase::None);
            });
        }
        scenes().SetSource(source);
        listening = scenes().AddListener(listener);
    }

    SceneManager& scenes() { return world.GetSceneManager(); }

    void Frame() {
        journal.push_back("frame");
        world.Step();
    }

    // The listener outlives the world, whose shutdown still reports to it.
    Journal journal;
    JournalListener listener{journal};
    World world;
    DisposablePtr listening;
};

}  // namespace engine::testing
