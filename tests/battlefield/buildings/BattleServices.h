/*
 * Supplies battlefield tests with services to inject and with buildings and props that are already
 * wired. BattleServices sets up the arrow and health-bar managers in a scene and owns the
 * recording sound and the empty registry it passes to what it builds; WinScreenParts does the like
 * for the win screen. Both inject through AddInjected, which passes dependencies by reference, so
 * they must outlive the components that keep them. A test then acts on the objects and can read
 * the explosions from RecordingSound.
 */
#pragma once

// What buildings and props take from the application scope, written in code: a sound stand-in that
// records explosions, and the real arrows and health-bar screens with small templates of their own;
// and a real win screen over idle services, for the registry that hands it the kill counters.
// Objects are built inactive and injected by hand before they wake, as a scope would.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/arrows/QuestPointer.h"
#include "battle-ui/bars/HPBar.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/WinScreen.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/sound/ISoundController.h"
#include "services/ads/IAdsController.h"
#include "tests/foundation/scenes/RecordOnlyPlayerData.h"

namespace Game::Scripts::Building::Testing {

// One explosion as it was asked for; name holds the path of the sound reference.
struct PlayedSound {
    engine::Vector3 point;
    std::string name;
};

class RecordingSound final : public Infrastructure::ISoundController {
public:
    void PlayEnemyCarDeathSound() override {}
    void PlayAllyDeathSound() override {}
    void LobbyDroneChooseSound() override {}
    void LobbyMachineGunChooseSounds() override {}
    void LobbyRocketChooseSounds() override {}
    void StartSpecialDroneMovementSound() override {}
    void StopSpecialDroneMovementSound() override {}
    void ExploreSound(const engine::Vector3& point, const engine::SoundRef& soundName) override {
        // Entries are appended in call order and nothing here clears them, so a test that looks at
        // a later blast has to allow for earlier ones.
        played.push_back({point, soundName.path});
    }
    void RocketDetection() override {}
    void RocketAiming() override {}
    void StopRocketStateSounds() override {}
    void MultyplayRocketSelectSound() override {}

    std::vector<PlayedSound> played;
};

// A registry with nothing in it, for props whose blasts are not under test.
class NoTargets final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    // Null stands for no target; the distances below are plain zeros, not a sign that something is
    // near.
    Units::IDamageble* NearestTarget(Units::Team, engine::Vector3) override { return nullptr; }
    bool IsDefender(Units::Team) const override { return false; }
    float NearestTargetDistance(Units::Team, engine::Vector3) override { return 0.0f; }
    void AddUnit(Units::UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<Units::IDamageble*> CurrentDamageTarget(Units::Team, engine::Vector3, float) override {
        return {};
    }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override { return 0.0f; }

private:
    engine::ReactiveCommand<> listChange;
};

// Makes a handle whose asset is already filled in by code. The path is only put together from the
// name, for example templates/ui/building_bar.json from building_bar; nothing here reads a file.
template <class T>
engine::TemplateHandle TemplateWith(const std::string& name) {
    engine::TemplateHandle handle;
    handle.path = "templates/ui/" + name + ".json";
    handle.asset = std::make_shared<engine::ObjectTemplate>(name, [](engine::GameObject& root) {
        // Chosen at compile time, since hp is a member the other types need not have. The Image is
        // added first because hp is looked up on the same root right after.
        if constexpr (std::is_same_v<T, UI::HPBar>) {
            root.AddComponent<engine::Image>();
            root.AddComponent<UI::HPBar>().hp = root.GetComponent<engine::Image>();
        } else {
            root.AddComponent<T>();
        }
    });
    return handle;
}

// A component built on an inactive object, given its dependencies, then woken.
template <class T, class... Dependencies>
T& AddInjected(engine::GameObject& object, Dependencies&... dependencies) {
    // On an active object the component would wake inside AddComponent, before it has its
    // dependencies. The object is switched off for the wiring and then put back as it was, so one
    // that came in inactive stays so and its component wakes later.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    component.Construct(dependencies...);
    component.MarkInjected();
    object.SetActive(wasActive);
    return component;
}

// Ads that never have one ready.
class NoAds final : public Services::IAdsController {
public:
    // The subjects behind these getters are never fired in this class, so subscribers hear nothing
    // of an ad.
    const engine::IObservable<Services::AdsEventData>& OnVideoAdsAvailable() const override { return events; }
    const engine::IObservable<Services::AdsEventData>& OnVideoAdsStarted() const override { return events; }
    const engine::IObservable<Services::AdsEventData>& OnVideoAdsWatch() const override { return events; }
    const engine::IReadOnlyReactiveProperty<bool>& AdShowing() const override { return showing; }
    const engine::IObservable<Services::AdsType>& OnAdsLoaded() const override { return loaded; }
    Services::AdsLoadingStage RewardLoadingStage() const override {
        return Services::AdsLoadingStage::Loading;
    }
    const engine::IObservable<bool>& OnRewardHide() const override { return rewardHide; }
    bool IsRewardedAvailable() const override { return false; }
    void ShowReward(const std::string&) override {}
    void ShowReward(const std::string&, std::function<void()>, std::function<void()> onHide) override {
        // onHide runs at once, before ShowReward returns, and the other callback is dropped, so a
        // caller that waits for the ad to close can go on. An empty onHide is skipped, as calling
        // it would throw.
        if (onHide) onHide();
    }

private:
    engine::Subject<Services::AdsEventData> events;
    engine::ReactiveProperty<bool> showing{false};
    engine::Subject<Services::AdsType> loaded;
    engine::Subject<bool> rewardHide;
};

// The win screen and its unlock windows, injected with idle services; it opens only on a won game end.
class WinScreenParts {
public:
    WinScreenParts(engine::Scene& scene, Infrastructure::LevelEvents& events,
                   Infrastructure::ISceneController& sceneController) {
        auto& preview = scene.CreateRoot("Preview").AddComponent<TextureObjectsRenderingController>();
        engine::GameObject& unlockObject = scene.CreateRoot("RewardItems");
        // The canvas group goes on before the screen, so it is there by the time the screen wakes.
        // The win screen follows the same order and comes second because it takes the unlock
        // window as a dependency.
        unlockObject.AddComponent<engine::CanvasGroup>();
        auto& unlock = AddInjected<UI::RewardItemsScreen>(unlockObject, playerData, preview, drones);
        engine::GameObject& winObject = scene.CreateRoot("WinScreen");
        winObject.AddComponent<engine::CanvasGroup>();
        winScreen = &AddInjected<UI::WinScreen>(winObject, ads, events, playerData, unlock, drones, player,
                                                sceneController);
    }

    // Built before the constructor body runs and passed to the screens by reference, so this
    // object has to stay where it is while they are in use.
    NoAds ads;
    Infrastructure::Testing::RecordOnlyPlayerData playerData;
    Configs::DronesConfig drones;
    Configs::PlayerConfig player;
    UI::WinScreen* winScreen = nullptr;
};

class BattleServices {
public:
    // The pointers and bars follow `rig` when one is given (the world's camera system), else a rig of
    // their own with no cameras, so they stay where they are made.
    BattleServices(engine::Scene& scene, Infrastructure::LevelEvents& events,
                   engine::CameraSystem* rig = nullptr)
        : events(events), cameras(rig != nullptr ? *rig : ownCameras) {
        engine::GameObject& arrowsObject = scene.CreateRoot("Arrows");
        arrowsObject.AddComponent<engine::CanvasGroup>();
        arrows = &AddInjected<UI::ArrowsManager>(arrowsObject, events, cameras);
        // The templates go in after the manager is injected but before the constructor returns, so
        // they are ready for whatever AddBuilding wakes.
        arrows->arrowPrefab = TemplateWith<UI::QuestPointer>("enemy_arrow");
        arrows->arrowAlliesPrefab = TemplateWith<UI::QuestPointer>("ally_arrow");
        arrows->arrowVihiclePrefab = TemplateWith<UI::QuestPointer>("vehicle_arrow");
        arrows->arrowBuildingDefencePrefab = TemplateWith<UI::QuestPointer>("defence_arrow");
        arrows->arrowBuildingAttackPrefab = TemplateWith<UI::QuestPointer>("attack_arrow");
        engine::GameObject& barsObject = scene.CreateRoot("Bars");
        barsObject.AddComponent<engine::CanvasGroup>();
        bars = &AddInjected<UI::HPBarsController>(barsObject, events, cameras);
        bars->barPrefab = TemplateWith<UI::HPBar>("building_bar");
        bars->vehiclePrefab = TemplateWith<UI::HPBar>("vehicle_bar");
    }

    BuildingController& AddBuilding(engine::GameObject& object) {
        return AddInjected<BuildingController>(object, *arrows, *bars, sound);
    }
    ExplodingObject& AddProp(engine::GameObject& object, Infrastructure::ILevelUnitsContainer& container) {
        return AddInjected<ExplodingObject>(object, container, sound);
    }

    // A prop without a container of its own gets the empty registry, so its blast finds nobody to
    // hit.
    ExplodingObject& AddProp(engine::GameObject& object) { return AddProp(object, noTargets); }

    Infrastructure::LevelEvents& events;
    // Built even when a rig is passed in; cameras then refers to that one and this stays idle. A
    // passed rig must outlive this object.
    engine::CameraSystem ownCameras;
    engine::CameraSystem& cameras;
    RecordingSound sound;
    NoTargets noTargets;
    // The managers belong to their objects in the scene; these are plain pointers and go stale
    // once those objects are destroyed.
    UI::ArrowsManager* arrows = nullptr;
    UI::HPBarsController* bars = nullptr;
};

}  // namespace Game::Scripts::Building::Testing
