/*
 * Extends the lobby fixture to the complete choice of drone, gun and rocket, up to the recorded
 * battle start. The constructor adds one free entry of each kind, a test adds more and sets the
 * options, and BuildFlow then wakes the drone view and the gauges and initialises the controller.
 * Afterwards a test drops items and runs time, and reads the results from the saved data, the
 * journal, the unlock list and the counters.
 */
#pragma once

// The lobby fixture with the whole flow: a catalogue of one free item of each kind first (and what the
// test adds after it), the player's drone model on a pad, three gauges whose ids come out of order, the
// screens controller, a scene flow that records battle starts, and the lobby controller made and
// initialised as the lobby scope does it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/SkinnedMeshRenderer.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIScreensController.h"
#include "lobby/flow/LobbyController.h"
#include "lobby/flow/LobbyMeshSlider.h"
#include "lobby/model/DroneViewSlot.h"
#include "lobby/model/PlayerDroneView.h"
#include "tests/lobby/LobbyFixture.h"

namespace Game::Lobby::Testing {

using Scripts::Lobby::LobbyController;
using Scripts::Units::DroneViewSlot;
using Scripts::Units::DroneViewSlotType;
using Scripts::Units::PlayerDroneView;

// Loads no scene: it counts battle starts and writes scene moves to the journal, so a test can
// check both how often and in what order they happen.
class RecordingSceneController final : public Scripts::Infrastructure::ISceneController {
public:
    explicit RecordingSceneController(Journal& journal) : journal(journal) {}

    // Restarting and the overload with two strings both go through the plain battle call, so each
    // adds one to the same counter and writes the same journal line.
    void RestartLevel() override { MoveToBattle(); }
    void MoveToBattle() override {
        ++battles;
        journal.push_back("scenes: battle");
    }
    void MoveToBattle(const std::string&, const std::string&) override { MoveToBattle(); }
    void MoveToLobby() override { journal.push_back("scenes: lobby"); }
    // The answers from here down are constants, so nothing in the flow can vary with the level or
    // the time of day.
    std::string SceneName() const override { return "LobbyArt"; }
    int LevelLoop() const override { return 0; }
    bool IsDefender() const override { return false; }
    int NumberOfTutorialLevels() const override { return 4; }
    bool IsNight() const override { return false; }
    bool IsRandomLevel() const override { return false; }

    int battles = 0;

private:
    Journal& journal;
};

// A model template with the given weapon mounts, each with a hidden preview holder of two previews.
inline engine::TemplateHandle DroneModelWith(const std::string& name, std::vector<DroneViewSlotType> mounts) {
    // The mounts are captured by value, because the fill runs when a model is made, long after
    // this function has returned.
    return TemplateOf(name, [mounts](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>();
        for (std::size_t i = 0; i < mounts.size(); ++i) {
            engine::GameObject& mount = root.CreateChild("Mount" + std::to_string(i));
            auto& slot = mount.AddComponent<DroneViewSlot>();
            slot.weaponType = mounts[i];
            engine::GameObject& preview = mount.CreateChild("Preview");
            // The holder and each view inside it are switched off separately, so a preview is
            // visible only once both have been turned on.
            preview.SetActive(false);
            for (const char* kind : {"GunPreview", "RocketPreview"}) {
                engine::GameObject& view = preview.CreateChild(kind);
                view.AddComponent<engine::MeshRenderer>();
                view.SetActive(false);
                // The gun view goes in at index 0 and the rocket view at index 1.
                slot.innerViews.emplace_back(view);
            }
            slot.previewSlot = preview;
        }
    });
}

// The controller and the recorders are declared here, so they are destroyed before the base's
// world, panel and services, which they refer to.
class LobbyFlowFixture : public LobbyFixture {
protected:
    LobbyFlowFixture() {
        // These take ID 0 of each kind, so the entries a test adds start at ID 1. They cost
        // nothing and open at level 0, so each stage has something to choose even with no money.
        AddFlowDrone(0, 0, false);
        AddFlowGun(0, 0, false);
        AddFlowRocket(0, 0, false);
        effects.effects = {{Configs::EffectType::LobbyViewUpdate, effect("ViewUpdate")},
                           {Configs::EffectType::LobbyViewUpdateNextSteps, effect("NextSteps")},
                           {Configs::EffectType::SlotCreate, effect("SlotCreate")}};
        // The wind effect has a field of its own and is not looked up by type like the three
        // above.
        effects.windEffect = effect("Wind");
        // The subscription writes to the unlock list. Its holder is declared after that list and
        // so is destroyed before it.
        recording.Add(
            levelEvents.OnGameItemUnlock().Subscribe([this](const Scripts::Lobby::GameItemData& unlock) {
                unlocks.push_back(unlock);
                journal.push_back("unlock " + unlock.GameItemName + " " + std::to_string(unlock.ItemLevel));
            }));
    }

    // Catalogue entries without saved status entries, as a fresh record has them.
    Configs::DroneData& AddFlowDrone(int levelToOpen, int cost, bool isReward) {
        Configs::DroneData& drone = AddDrone(levelToOpen, cost, isReward);
        // Two machine-gun mounts and one rocket mount: choosing a gun should install two models
        // and choosing a rocket one.
        drone.DroneViewPrefab = DroneModelWith(
            "Drone" + std::to_string(drone.ID),
            {DroneViewSlotType::MachineGun, DroneViewSlotType::MachineGun, DroneViewSlotType::Rocket});
        // The base helper has just appended this drone's status, so the last entry is the one to
        // remove; statuses a test added earlier are untouched.
        data.data.DronePurchaseStatuses.pop_back();
        return drone;
    }
    Configs::MachineGunData& AddFlowGun(int levelToOpen, int cost, bool isReward) {
        Configs::MachineGunData& gun = AddGun(levelToOpen, cost, isReward);
        // Replaces the shared model with one that counts each build, so a test can tell whether
        // weapon models are made again or reused.
        gun.ViewPrefab = TemplateOf("Gun" + std::to_string(gun.ID), [this](engine::GameObject& root) {
            root.AddComponent<engine::MeshRenderer>();
            ++weaponsBuilt;
        });
        gun.forAnalyticName = "Rw_Gun_" + std::to_string(gun.ID);
        data.data.MachineGunPurchaseStatuses.pop_back();
        return gun;
    }
    Configs::RocketData& AddFlowRocket(int levelToOpen, int cost, bool isReward) {
        // The base has no rocket helper, so the entry is filled in here. No status is written,
        // which leaves nothing to take back.
        Configs::RocketData rocket;
        rocket.ID = static_cast<int>(catalogue.rocketsData.size());
        rocket.ViewPrefab =
            TemplateOf("Rocket" + std::to_string(rocket.ID), [this](engine::GameObject& root) {
                root.AddComponent<engine::MeshRenderer>();
                ++weaponsBuilt;
            });
        rocket.levelToOpen = levelToOpen;
        rocket.cost = cost;
        rocket.isReward = isReward;
        rocket.forAnalyticName = "Rw_Rocket_" + std::to_string(rocket.ID);
        catalogue.rocketsData.push_back(rocket);
        return catalogue.rocketsData.back();
    }

    // The lobby as its scope starts it: shelf, model and gauges awake, then the controller's initialise.
    void BuildFlow() {
        // Comes first, because it creates the panel and the scope from which Wake injects the
        // drone view.
        Build();
        engine::GameObject& screensObject = world.GetSceneManager().StartScene().CreateRoot("Screens");
        screens = &screensObject.AddComponent<UI::UIScreensController>();

        engine::GameObject& pad = world.GetSceneManager().StartScene().CreateRoot("DronePad");
        pad.GetTransform().SetPosition({0.0f, 2.0f, 5.0f});
        engine::GameObject& droneObject = pad.CreateChild("PlayerDrone");
        droneObject.SetActive(false);
        droneObject.CreateChild("Model");
        droneView = &Wake(droneObject.AddComponent<PlayerDroneView>());
        // Both options are copied here, before the view wakes; a test that changes them must do so
        // before BuildFlow.
        droneView->delayBeforeSlotInstall = installMilliseconds;
        droneView->updateOnStart = updateOnStart;
        droneObject.SetActive(true);

        // Ids out of order: sorted they give the rocket, machine-gun and drone gauges.
        std::vector<UI::LobbyMeshSlider*> sliders;
        for (const auto& [name, id] : {std::pair{"DroneGauge", 7}, {"RocketGauge", 1}, {"GunGauge", 4}}) {
            engine::GameObject& gauge = world.GetSceneManager().StartScene().CreateRoot(name);
            engine::BlendShape fill;
            fill.name = "Fill";
            // The gauge needs a mesh with a blend shape, since that is what a fill level can be
            // shown with.
            gauge.AddComponent<engine::SkinnedMeshRenderer>(engine::PrimitiveShape::Box,
                                                            std::vector<engine::BlendShape>{fill});
            auto& slider = gauge.AddComponent<UI::LobbyMeshSlider>();
            slider.id = id;
            sliders.push_back(&slider);
        }
        controller = std::make_unique<LobbyController>();
        // The sliders are passed in creation order, drone, rocket, gun, and the controller is left
        // to sort them by id.
        controller->Construct(sceneController, data, *panel, catalogue, *droneView, sliders, *adsService,
                              levelEvents, *screens);
        // Last, because it starts the drone stage, which needs the shelf, the drone view and the
        // gauges to be ready.
        controller->Initialize();
    }

    // The index follows the controller's sorted order, not the order of creation: 0 is the gauge
    // with id 1.
    UI::LobbyMeshSlider& Gauge(int index) const { return *controller->MeshSliders().at(index); }
    // Adds a half before truncating, so it rounds to the nearest frame. 0.35 / 0.05 can come out
    // just below 7 in floating point, and plain truncation would then run 6 frames instead of 7.
    void RunSeconds(double seconds) { Frames(static_cast<int>(seconds / 0.05 + 0.5)); }
    // Counts filled slots over all pages. Empty slots are skipped, and so is anything whose name
    // does not begin with "Item".
    int ShelfItems() const {
        int count = 0;
        for (const auto& page : panel->Pages()) {
            for (const auto& placed : page.Items())
                count += placed && placed->GetGameObject().Name().rfind("Item", 0) == 0;
        }
        return count;
    }
    // Drops the item at that catalogue position of the stage on the shelf (five to a page).
    void Drop(int position) { ItemAt(position / 5, position % 5).EndDrag(true); }
    // Looks at the scene's top level and needs the exact name; children are not searched.
    int CountRoots(const std::string& name) {
        int count = 0;
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots())
            count += root->Name() == name;
        return count;
    }

    engine::ParticleEffectHandle effect(const std::string& name) {
        return HandleTo<const engine::IObjectFactory, engine::ParticleEffectHandle>(
            name, std::make_shared<engine::ObjectTemplate>(
                      name, [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); }));
    }

    RecordingSceneController sceneController{journal};
    UI::UIScreensController* screens = nullptr;
    PlayerDroneView* droneView = nullptr;
    // Empty until BuildFlow. A test may reset it to play out the end of a lobby visit.
    std::unique_ptr<LobbyController> controller;
    std::vector<Scripts::Lobby::GameItemData> unlocks;
    engine::CompositeDisposable recording;
    // Gun and rocket models made, on the shelf or on a mount.
    int weaponsBuilt = 0;
    int installMilliseconds = 0;
    bool updateOnStart = true;
};

}  // namespace Game::Lobby::Testing
