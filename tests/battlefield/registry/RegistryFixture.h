#pragma once

// A level's environment written in code: buildings and exploding props with box colliders, a scene flow
// stand-in that answers the defence flag, the real level bus and a win screen, and the registry made
// over them the way the environment scope makes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle-ui/screens/WinScreen.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/registry/LevelUnitsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/battlefield/buildings/BattleServices.h"

namespace Game::Scripts::Infrastructure::Testing {

using Building::BuildingController;
using Building::ExplodingObject;
using Units::IDamageble;
using Units::Team;

class DefenceFlagSceneController final : public ISceneController {
public:
    bool defender = false;

    void RestartLevel() override {}
    void MoveToBattle() override {}
    void MoveToBattle(const std::string&, const std::string&) override {}
    void MoveToLobby() override {}
    std::string SceneName() const override { return "Env"; }
    int LevelLoop() const override { return 0; }
    bool IsDefender() const override { return defender; }
    int NumberOfTutorialLevels() const override { return 4; }
    bool IsNight() const override { return false; }
    bool IsRandomLevel() const override { return false; }
};

// The name of a query's answer, "none" for none.
inline std::string NameOf(IDamageble* target) {
    return target ? target->CharacterTransform().GetGameObject().Name() : "none";
}

inline std::vector<std::string> NamesOf(const std::vector<IDamageble*>& targets) {
    std::vector<std::string> names;
    for (IDamageble* target : targets) names.push_back(NameOf(target));
    return names;
}

// A box of 2 m a side centred on `position`: the collider every building and prop of these tests has.
inline engine::GameObject& PlaceBox(engine::Scene& scene, const std::string& name, engine::Vector3 position,
                                    engine::GameObject* parent = nullptr) {
    engine::GameObject& object = parent ? parent->CreateChild(name) : scene.CreateRoot(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    return object;
}

class RegistryFixture : public ::testing::Test {
protected:
    // A building whose box (2 m a side unless said) is centred on `position`.
    BuildingController& AddBuilding(const std::string& name, Team team, engine::Vector3 position,
                                    engine::GameObject* parent = nullptr) {
        auto& building = services.AddBuilding(PlaceBox(scene, name, position, parent));
        building.team = team;
        buildings.push_back(&building);
        return building;
    }
    ExplodingObject& AddProp(const std::string& name, engine::Vector3 position) {
        auto& prop = services.AddProp(PlaceBox(scene, name, position));
        props.push_back(&prop);
        return prop;
    }

    // Starts the objects (their sides are taken at start), then builds and initialises the registry
    // over them, as the environment scope does.
    void Register() {
        world.Step();
        registry->Construct(buildings, props, {}, sceneController, winScreen, events);
        registry->Initialize();
    }

    engine::World world;
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::Scene& scene = world.GetSceneManager().StartScene();
    DefenceFlagSceneController sceneController;
    LevelEvents events;
    // What buildings and props are injected with.
    Building::Testing::BattleServices services{scene, events};
    Building::Testing::WinScreenParts winParts{scene, events, sceneController};
    UI::WinScreen& winScreen = *winParts.winScreen;
    std::vector<BuildingController*> buildings;
    std::vector<ExplodingObject*> props;
    std::unique_ptr<LevelUnitsContainer> registry = std::make_unique<LevelUnitsContainer>();
};

}  // namespace Game::Scripts::Infrastructure::Testing
