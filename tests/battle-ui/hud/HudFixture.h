#pragma once

// The battle HUD built in code with every element it drives, injected from an application scope of
// stand-ins (ads, scene flow, saved data, audio), in a world of eighth-of-a-second frames so its
// delays end on exact frames. Every command it publishes is written to a journal.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "battle-ui/hud/Counter.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "engine/audio/IAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIDragHandler.h"
#include "services/ads/IAdsController.h"

namespace Game::UI::Testing {

using Journal = std::vector<std::string>;
using Scripts::Drone::DroneWeaponType;

// An ad service whose ads close when the test says so; it refuses while one is showing.
class FakeAdsController final : public Scripts::Services::IAdsController {
public:
    using AdsEventData = Scripts::Services::AdsEventData;
    using AdsType = Scripts::Services::AdsType;

    // Of these streams only the showing flag and the reward result ever change here; the others
    // can be subscribed to but stay silent.
    const engine::IObservable<AdsEventData>& OnVideoAdsAvailable() const override { return available; }
    const engine::IObservable<AdsEventData>& OnVideoAdsStarted() const override { return started; }
    const engine::IObservable<AdsEventData>& OnVideoAdsWatch() const override { return watched; }
    const engine::IReadOnlyReactiveProperty<bool>& AdShowing() const override { return showing; }
    const engine::IObservable<AdsType>& OnAdsLoaded() const override { return loaded; }
    // This stage is fixed and does not follow ready; IsRewardedAvailable is the answer that a test
    // can switch.
    Scripts::Services::AdsLoadingStage RewardLoadingStage() const override {
        return Scripts::Services::AdsLoadingStage::ReadyToShow;
    }
    const engine::IObservable<bool>& OnRewardHide() const override { return rewardHide; }
    bool IsRewardedAvailable() const override { return ready && !showing.Value(); }
    void ShowReward(const std::string& placement) override {
        requests.push_back(placement);
        // Showing an ad makes the service unavailable until Close, so a second request in between
        // is noted but changes nothing.
        if (IsRewardedAvailable()) showing.SetValue(true);
    }
    // Both callbacks are dropped: the outcome reaches the game only through OnRewardHide, so code
    // waiting for a callback would wait forever here.
    void ShowReward(const std::string& placement, std::function<void()>, std::function<void()>) override {
        ShowReward(placement);
    }

    // The ad on screen closes, with or without the reward.
    void Close(bool earned) {
        // The flag is cleared before the result goes out, so a listener reacting to the reward
        // already sees no ad on screen and may ask for another.
        showing.SetValue(false);
        rewardHide.OnNext(earned);
    }

    // Set to false to have requests refused from the start; they are still recorded.
    bool ready = true;
    // Every ShowReward, by placement, whether or not an ad could show.
    std::vector<std::string> requests;

private:
    engine::Subject<AdsEventData> available;
    engine::Subject<AdsEventData> started;
    engine::Subject<AdsEventData> watched;
    engine::ReactiveProperty<bool> showing{false};
    engine::Subject<AdsType> loaded;
    engine::Subject<bool> rewardHide;
};

// Scene changes do nothing and the answers are fixed, except for night, which a test may set.
class FakeSceneController final : public Scripts::Infrastructure::ISceneController {
public:
    void RestartLevel() override {}
    void MoveToBattle() override {}
    void MoveToBattle(const std::string&, const std::string&) override {}
    void MoveToLobby() override {}
    std::string SceneName() const override { return "Env"; }
    int LevelLoop() const override { return 0; }
    bool IsDefender() const override { return false; }
    int NumberOfTutorialLevels() const override { return 4; }
    bool IsNight() const override { return night; }
    bool IsRandomLevel() const override { return false; }

    bool night = false;
};

// The live record, with a count of saves and a copy of the record as each save wrote it.
class SavingPlayerData final : public Scripts::Infrastructure::IPlayerDataController {
public:
    engine::ReactiveCommand<>& OnSpecialWeaponDataUpdate() override { return specialWeaponDataUpdate; }
    const engine::IObservable<engine::Unit>& OnMoneyChange() const override { return moneyChange; }
    engine::ReactiveCommand<Scripts::Infrastructure::DroneUpgradeType>& OnDroneDataUpdate() override {
        return droneDataUpdate;
    }
    // The record is handed out by reference, so changes made through it are live at once but reach
    // saved only with a Save.
    Scripts::Infrastructure::PlayerData& Data() override { return record; }
    const Scripts::Infrastructure::PlayerData& Data() const override { return record; }
    void CompleteTutorial() override {}
    void IncrementMoney(int) override {}
    // Each entry is a copy, so later changes to the live record leave it alone and a test can tell
    // what was saved from what was only changed.
    void Save() override { saved.push_back(record); }
    // Purchases always report failure and leave the record as it is.
    bool BuyMachineGun(int) override { return false; }
    bool BuyRocket(int) override { return false; }
    bool BuyDrone(int) override { return false; }

    // The type must have an entry in the record, because the lookup result is dereferenced
    // straight away.
    int Charges(DroneWeaponType type) const { return record.GetSpecialWeaponItemData(type)->AmmoCount; }
    // Writes the live record only: no update command is raised and nothing is saved, so
    // subscribers do not hear of the new count.
    void SetCharges(DroneWeaponType type, int count) {
        record.GetSpecialWeaponItemData(type)->AmmoCount = count;
    }

    Scripts::Infrastructure::PlayerData record;
    std::vector<Scripts::Infrastructure::PlayerData> saved;

private:
    engine::ReactiveCommand<> specialWeaponDataUpdate;
    engine::ReactiveCommand<> moneyChange;
    engine::ReactiveCommand<Scripts::Infrastructure::DroneUpgradeType> droneDataUpdate;
};

// Names the groups played, with their volume when it is not 1.
class PlayedSounds final : public engine::IAudioManager {
public:
    void Play(std::string_view group, float volume) override {
        played.push_back(std::string(group) + (volume == 1.0f ? "" : "@" + std::to_string(volume)));
    }
    void PlayAt(std::string_view group, const engine::Vector3&, float) override {
        // The position and volume of a placed sound are left out; the suffix only sets it apart
        // from a flat one.
        played.push_back(std::string(group) + "@3D");
    }
    void StopBus(std::string_view) override {}
    float MasterVolume() const override { return 1.0f; }
    void SetMasterVolume(float) override {}

    std::vector<std::string> played;
};

// The asset is filled in together with the path, so the handle already holds its sprite. Tests
// recognise sprites by name, and the 40 by 40 size is what a pip takes on when it is given one.
inline engine::SpriteHandle SpriteNamed(const std::string& name) {
    engine::SpriteHandle handle;
    handle.path = "sprites/hud/" + name + ".json";
    handle.asset = std::make_shared<const engine::Sprite>(engine::Sprite{name, {40, 40}});
    return handle;
}

// Most helpers read through hud, which is null until MakeHud or StartedHud has run, so a test must
// call one of them first.
class HudFixture : public ::testing::Test {
protected:
    // Binds the stand-ins and the between-waves screen, as the application scope does.
    class StandInInstaller final : public engine::di::IInstaller {
    public:
        // Only the reference is kept here. The fixture's members are read later, in
        // InstallBindings, which lets the installer be made before wavesScreen is set.
        explicit StandInInstaller(HudFixture& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            builder.BindInstance<Scripts::Infrastructure::ISceneController>(fixture.scenes);
            builder.BindInstance<Scripts::Services::IAdsController>(fixture.ads);
            builder.BindInstance(fixture.levelEvents);
            builder.BindInstance(*fixture.wavesScreen);
            builder.BindInstance<Scripts::Infrastructure::IPlayerDataController>(fixture.data);
            builder.BindInstance(fixture.dronesConfig);
            builder.BindInstance(fixture.playerConfig);
            builder.BindInstance<engine::IAudioManager>(fixture.sounds);
        }

    private:
        HudFixture& fixture;
    };

    HudFixture() {
        // The injector for the screen is registered and given to the world before any HUD is
        // instantiated, so the scope can find it when MakeHud needs it.
        injectors.Add<DroneGameplayScreen>();
        world.GetServices().Provide(injectors);
        dronesConfig.nightVisionSound.path = "nightVision";
        // A distinct colour that gauge tests can look for.
        playerConfig.rocketBadColor = engine::Color::red;
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>();
        engine::GameObject& waves = canvasObject.CreateChild("BetweenWaves");
        waves.AddComponent<engine::RectTransform>();
        waves.AddComponent<engine::CanvasGroup>();
        // Never woken: the HUD only hears its continue command, and the screen's own collaborators
        // (the HUD among them) are not part of this fixture.
        waves.SetActive(false);
        wavesScreen = &waves.AddComponent<BetweenWavesScreen>();
        // The waves screen has to exist by now, because the installer dereferences wavesScreen;
        // building comes last, once all bindings are in.
        application.Install(installer);
        application.Build();
    }

    // Makes the HUD with its authored first weapon; it wires itself at the next frame's start.
    DroneGameplayScreen& MakeHud(DroneWeaponType firstType = DroneWeaponType::MachineGun) {
        // The template is local and its callback captures the fixture, which works because the
        // instantiation happens before this method returns.
        const engine::ObjectTemplate hudTemplate(
            "HUD", [this, firstType](engine::GameObject& root) { FillHud(root, firstType); });
        engine::GameObject& root = application.Instantiate(hudTemplate, canvasObject.GetTransform());
        hud = root.GetComponent<DroneGameplayScreen>();
        // Subscribing before the first frame means that commands sent while the HUD starts are
        // journalled too.
        Record(*hud);
        return *hud;
    }
    // Made and started.
    DroneGameplayScreen& StartedHud(DroneWeaponType firstType = DroneWeaponType::MachineGun) {
        DroneGameplayScreen& made = MakeHud(firstType);
        world.Step();
        // Commands sent during the start are dropped, so the journal holds only what the test
        // causes. To check the start itself, use MakeHud and step the world.
        journal.clear();
        return made;
    }

    // Entries are a command's name, followed by a colon and its value where it carries one. The
    // canvas object owns the subscriptions, not the HUD that is being watched.
    void Record(DroneGameplayScreen& screen) {
        screen.OnSwitchDroneWeaponType().Subscribe(
            canvasObject, [this](DroneWeaponType type) { journal.push_back("Weapon:" + NameOf(type)); });
        screen.OnControlledRocketClick().Subscribe(canvasObject,
                                                   [this] { journal.push_back("ControlledRocket"); });
        screen.OnArtilleryShootClick().Subscribe(canvasObject,
                                                 [this] { journal.push_back("ArtilleryShoot"); });
        screen.OnZoomChange().Subscribe(canvasObject, [this](float value) {
            // The first three characters keep one decimal for values below ten: 2.5 becomes
            // "2.500000" and is cut to "2.5".
            journal.push_back("Zoom:" + std::to_string(value).substr(0, 3));
        });
        screen.OnSwitchColorCameraClick().Subscribe(canvasObject, [this] { journal.push_back("NightView"); });
    }

    static std::string NameOf(DroneWeaponType type) {
        // With no default case, a compiler that warns about switches can point out a weapon type
        // added later; until it is named here it would read "?".
        switch (type) {
            case DroneWeaponType::MachineGun:
                return "MachineGun";
            case DroneWeaponType::Rocket:
                return "Rocket";
            case DroneWeaponType::SpecialRocket:
                return "SpecialRocket";
            case DroneWeaponType::ArtilleryStrike:
                return "ArtilleryStrike";
        }
        return "?";
    }

    // Seconds of scaled time, in whole frames.
    void Seconds(double seconds) { world.Step(static_cast<int>(seconds / secondsPerFrame + 0.5)); }

    // Looks at the object's own flag only, so an element under a hidden parent still counts as
    // shown.
    bool Shown(const engine::Component& component) const { return component.GetGameObject().ActiveSelf(); }
    std::string SpriteOf(const engine::Button& button) const {
        return button.GetComponent<engine::Image>()->GetSprite().name;
    }
    // The needle's turn about z, in (-180, 180] degrees.
    float NeedleAngle() const {
        const float z = hud->machineGunWearingArrow->LocalEulerAngles().z;
        // Euler angles may come back as a positive turn, so 320 becomes the -40 that tests expect.
        return z > 180.0f ? z - 360.0f : z;
    }
    // Which aims are shown, "MG Rocket Special" order, as "100".
    std::string AimsShown() const {
        std::string shown;
        for (const auto& aim : hud->aims) shown += aim->ActiveSelf() ? "1" : "0";
        return shown;
    }

    static constexpr double secondsPerFrame = 0.125;

    // Members are built in this order and destroyed in reverse. The world comes first because the
    // canvas object and the scope are both taken from it while they are initialised.
    engine::World world{[] {
        engine::WorldSettings settings;
        settings.secondsPerFrame = secondsPerFrame;
        return settings;
    }()};
    engine::GameObject& canvasObject = world.GetSceneManager().StartScene().CreateRoot("Canvas");
    engine::di::ComponentInjectors injectors;
    FakeAdsController ads;
    FakeSceneController scenes;
    SavingPlayerData data;
    PlayedSounds sounds;
    Scripts::Infrastructure::LevelEvents levelEvents;
    Configs::DronesConfig dronesConfig;
    Configs::PlayerConfig playerConfig;
    BetweenWavesScreen* wavesScreen = nullptr;
    StandInInstaller installer{*this};
    engine::di::Scope application{"application", world.GetServices(), nullptr};
    DroneGameplayScreen* hud = nullptr;
    Journal journal;
    const engine::SpriteHandle colourViewSprite = SpriteNamed("night_view_off");
    const engine::SpriteHandle nightViewSprite = SpriteNamed("night_view_on");
    const engine::SpriteHandle loadedPip = SpriteNamed("salvo_loaded");
    const engine::SpriteHandle emptyPip = SpriteNamed("salvo_empty");
    // The size and sprite here differ from those of the loaded and empty pips, so a test can tell
    // a freshly built pip from one that has been updated.
    std::shared_ptr<const engine::ObjectTemplate> pipTemplate =
        std::make_shared<const engine::ObjectTemplate>("Pip", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({10, 10});
            root.AddComponent<engine::Image>().SetSprite(engine::Sprite{"salvo_template", {30, 30}});
        });

private:
    // Every element made here has a RectTransform, which the needle below depends on.
    static engine::GameObject& Child(engine::GameObject& parent, std::string name) {
        engine::GameObject& child = parent.CreateChild(std::move(name));
        child.AddComponent<engine::RectTransform>();
        return child;
    }
    // The image sits on the same object as the button, where SpriteOf looks for it.
    static engine::Button& ButtonOn(engine::GameObject& parent, std::string name) {
        engine::GameObject& object = Child(parent, std::move(name));
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }
    static engine::Text& LabelOn(engine::GameObject& parent, std::string name) {
        return Child(parent, std::move(name)).AddComponent<engine::Text>();
    }

    // Runs while the template is being instantiated. Whatever the screen uses has to be linked
    // before this returns, since it wires itself when the next frame starts.
    void FillHud(engine::GameObject& root, DroneWeaponType firstType) {
        root.AddComponent<engine::RectTransform>();
        engine::CanvasGroup& group = root.AddComponent<engine::CanvasGroup>();
        // The screen begins unseen and deaf to input, so a test can tell that opening it changed
        // all three settings.
        group.SetAlpha(0.0f);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        auto& screen = root.AddComponent<DroneGameplayScreen>();
        screen.ScreenType = Enum::ScreenType::Screen;
        // In frames of an eighth of a second, the delay lasts four frames and opening and closing
        // two each.
        screen.openDelay = 0.5f;
        screen.openTime = 0.25f;
        screen.closeTime = 0.25f;
        screen.currentType = firstType;
        screen.defaultZoomSound.path = "zoomOff";
        screen.maxZoomSound.path = "zoomOn";
        screen.defaultCameraSprite = colourViewSprite;
        screen.switchedCameraSprite = nightViewSprite;

        engine::GameObject& fire = Child(root, "FireArea");
        fire.AddComponent<engine::Image>();
        screen.machineGunDragHandler = fire.AddComponent<UIDragHandler>();
        // The rocket area lies inside the machine gun's, so hiding the outer one takes it off
        // screen as well. It starts hidden and is shown by a full lock-on.
        engine::GameObject& rocketFire = Child(fire, "RocketFireArea");
        rocketFire.AddComponent<engine::Image>();
        screen.rocketDragHandler = rocketFire.AddComponent<UIDragHandler>();
        rocketFire.SetActive(false);

        screen.machineGunBtn = ButtonOn(root, "MachineGunButton");
        screen.rocketBtn = ButtonOn(root, "RocketButton");

        engine::GameObject& kamikazeGroup = Child(root, "SpecialRocketGroup");
        screen.specialRocketRelatedGroup = kamikazeGroup.AddComponent<engine::CanvasGroup>();
        screen.controlledRocketBtn = ButtonOn(kamikazeGroup, "KamikazeButton");
        // The reward icon and the count hang under their button and so disappear along with it.
        screen.controlledRocketRewardIcon = Child(screen.controlledRocketBtn->GetGameObject(), "RewardIcon");
        screen.specialRocketNumberLbl = LabelOn(screen.controlledRocketBtn->GetGameObject(), "Count");

        engine::GameObject& strikeGroup = Child(root, "AirstrikeGroup");
        screen.artStrikeCg = strikeGroup.AddComponent<engine::CanvasGroup>();
        screen.artilleryStrikeStateBtn = ButtonOn(strikeGroup, "AirstrikeToggle");
        screen.artilleryStrikeRewardIcon =
            Child(screen.artilleryStrikeStateBtn->GetGameObject(), "RewardIcon");
        screen.artStrikeNumberLbl = LabelOn(screen.artilleryStrikeStateBtn->GetGameObject(), "Count");
        screen.artilleryStrikeShootBtn = ButtonOn(root, "ArtilleryFireButton");

        screen.zoomDefaultButton = ButtonOn(root, "ZoomButton");
        // The order counts: zoomed out first, zoomed in second.
        screen.zoomStates = {Child(screen.zoomDefaultButton->GetGameObject(), "ZoomOff"),
                             Child(screen.zoomDefaultButton->GetGameObject(), "ZoomOn")};
        screen.switchCameraColor = ButtonOn(root, "NightViewButton");
        // The button starts with the same sprite as defaultCameraSprite, so its picture agrees
        // with the normal view before any press.
        screen.switchCameraColor->GetComponent<engine::Image>()->SetSprite(colourViewSprite.Get());

        engine::GameObject& aims = Child(root, "Aims");
        engine::GameObject& machineGunAim = Child(aims, "MachineGunAim");
        screen.aimPanel = machineGunAim.AddComponent<MachineGunAimPanel>();
        // AimsShown reports in this order, so "100" means that only the machine gun's aim is
        // shown. That aim also carries the spreading panel.
        screen.aims = {machineGunAim, Child(aims, "RocketAim"), Child(aims, "SpecialRocketAim")};

        engine::GameObject& heat = Child(root, "HeatGauge");
        screen.machineGunCooldownSlider = heat.AddComponent<engine::Image>();
        screen.machineGunWearingBg = Child(heat, "Fill").AddComponent<engine::Image>();
        screen.machineGunWearingArrow = *Child(heat, "Needle").GetComponent<engine::RectTransform>();
        screen.overheatLbl = LabelOn(heat, "Overheat");
        // Hidden from the start, so finding it shown later proves that the HUD did it.
        screen.overheatLbl->GetGameObject().SetActive(false);

        engine::GameObject& rocketGauge = Child(root, "RocketGauge");
        screen.rocketFrame = rocketGauge.AddComponent<engine::Image>();
        screen.rocketCooldownSlider = Child(rocketGauge, "Fill").AddComponent<engine::Image>();
        Counter& counter = Child(rocketGauge, "Salvos").AddComponent<Counter>();
        counter.counterPrefab.path = "templates/ui/salvo_pip.json";
        // With the asset given directly, pips are made from pipTemplate and the path is only a
        // label.
        counter.counterPrefab.asset = pipTemplate;
        // Loaded first, empty second; swapping them would turn "LLE" into "EEL".
        counter.icons = {loadedPip, emptyPip};
        screen.counterRocket = counter;
    }
};

}  // namespace Game::UI::Testing
