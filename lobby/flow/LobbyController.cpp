/*
 * Drives the lobby as a chain in which each stage hands the shelf a set of callbacks and
 * subscribes to its choice event, and the delayed half of that subscription starts the next stage.
 * Construct must run before Initialize, which orders the gauges and opens the first stage. Work
 * that belongs to the lobby is held in _disposable and stops with Dispose. Ad rewards and the
 * battle timer instead capture only longer-lived services, so they finish without this object.
 * Purchases and choices meet in the one player record owned by the data controller.
 */
#include "lobby/flow/LobbyController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Timers.h"
#include "engine/reactive/operators/Delay.h"
#include "engine/reactive/operators/Filtering.h"
#include "foundation/shared/GameItemData.h"
#include "lobby/flow/ItemLevel.h"

namespace Game::Scripts::Lobby {

namespace {

using Infrastructure::PlayerData;
using Units::DroneViewSlotType;

const char* Text(bool value) {
    return value ? "true" : "false";
}

// Gives every configured item without a saved purchase status a default one; true when any was added.
template <class Entry, class Data, class Make>
bool AddMissingStatuses(std::vector<Entry>& statuses, const std::vector<Data>& items, Make make) {
    // Statuses are matched by ID, not by position, so reordering the catalogue or adding items in
    // its middle keeps existing purchases. Entries whose item has left the catalogue stay
    // untouched. The result lets callers skip the save when the record was already complete.
    bool added = false;
    for (const Data& item : items) {
        const bool known = std::any_of(statuses.begin(), statuses.end(),
                                       [&](const Entry& entry) { return entry.ID == item.ID; });
        if (!known) {
            // The new entry joins the list being searched, so an ID that appears twice in the
            // catalogue still gets one status.
            statuses.push_back(make(item.ID));
            added = true;
        }
    }
    return added;
}

// Copies stepped along x by `step`; four stand in two rows.
std::vector<engine::Vector3> Matrix(float number, float step) {
    // Offsets are centred on the origin, which keeps a group balanced around its holder. With step
    // 0.1, two copies stand at x = -0.1 and 0.1, so neighbours are 0.2 apart, while three copies
    // stand 0.1 apart because the middle one takes the origin.
    const engine::Vector3 left{-1.0f, 0.0f, 0.0f};
    const engine::Vector3 right{1.0f, 0.0f, 0.0f};
    const engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    const engine::Vector3 back{0.0f, 0.0f, -1.0f};
    // The count arrives as a float parameter and is compared exactly, so a value such as 2.5
    // matches no layout and falls through to the empty list.
    if (number == 1.0f) return {engine::Vector3::zero};
    if (number == 2.0f) return {left * step, right * step};
    if (number == 3.0f) return {left * step, engine::Vector3::zero, right * step};
    if (number == 4.0f) {
        return {(left + forward) * step, (right + forward) * step, (left + back) * step,
                (right + back) * step};
    }
    return {};
}

// An item's place in its catalogue as a percentage of the count. The index starts at 0, so four
// items give 0, 25, 50 and 75, and the last one stays below 100. The count must not be zero, which
// holds because callers ask from inside a loop over the same list.
float Share(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count) * 100.0f;
}

}  // namespace

// Keeps addresses and takes no ownership, so everything passed by reference, and each slider, must
// outlive its use here. The slider list itself is moved in and may come in any order, since
// Initialize sorts it.
void LobbyController::Construct(Infrastructure::ISceneController& sceneController,
                                Infrastructure::IPlayerDataController& dataController,
                                ContactItemsPanel& itemsPanel, const Configs::DronesConfig& dronesConfig,
                                Units::PlayerDroneView& droneView,
                                std::vector<UI::LobbyMeshSlider*> meshSliders,
                                Services::IAdsController& adsController,
                                Infrastructure::LevelEvents& levelEvents,
                                UI::UIScreensController& screensController) {
    _sceneController = &sceneController;
    _dataController = &dataController;
    _itemsPanel = &itemsPanel;
    _dronesConfig = &dronesConfig;
    _droneView = &droneView;
    _meshSliders = std::move(meshSliders);
    _adsController = &adsController;
    _levelEvents = &levelEvents;
    _screensController = &screensController;
}

void LobbyController::Initialize() {
    // RocketGauge, MachineGunGauge and DroneGauge are positions in this list, so sorting must come
    // before any gauge is set. A stable sort keeps gauges with equal ids in the order they were
    // passed in.
    std::stable_sort(
        _meshSliders.begin(), _meshSliders.end(),
        [](const UI::LobbyMeshSlider* a, const UI::LobbyMeshSlider* b) { return a->id < b->id; });
    // A wrong number of gauges is reported but does not stop the lobby, because SetGauge ignores
    // an index that has no gauge.
    if (_meshSliders.size() != _defaultMeshSlidersValue.size()) {
        engine::Log::Error(
            "LobbyController: the lobby has " + std::to_string(_meshSliders.size()) +
            " gauges, not the rocket, machine-gun and drone gauges; the missing ones show nothing");
    }
    // Because the over-value flag is set, the bars move to SlidersOverValue (0.5) rather than
    // exactly 0.
    for (UI::LobbyMeshSlider* slider : _meshSliders) slider->SetParameter(0.0f, 0.0f, true);
    StartDroneChoose();
}

// Ends the pending choice and next-stage subscriptions, whose callbacks use this object. The
// battle timer is not held here, so a battle already on its way still starts.
void LobbyController::Dispose() {
    _disposable.Dispose();
}

float LobbyController::MeshSliderValue(int index, float value) const {
    // Each baseline belongs to the gauge at the same index after sorting. For the drone gauge
    // (0.25), a share of 0 gives 25, 50 gives 0.75 x 50 + 25 = 62.5, and 100 gives 100. An index
    // outside the three baselines throws.
    const float baseline = _defaultMeshSlidersValue.at(static_cast<std::size_t>(index));
    return (1.0f - baseline) * value + baseline * 100.0f;
}

std::vector<engine::Vector3> LobbyController::MachineGunMatrix(float number) {
    return Matrix(number, 0.1f);
}

std::vector<engine::Vector3> LobbyController::RocketMatrix(float number) {
    // Half the machine-gun step, so a pair of rockets stands 0.1 apart where a pair of guns stands
    // 0.2 apart.
    return Matrix(number, 0.05f);
}

void LobbyController::SetGauge(int index, float value) {
    // Makes a missing gauge harmless, so the drag callbacks need not know how many gauges the
    // scene has.
    if (index < 0 || index >= static_cast<int>(_meshSliders.size())) return;
    // The over-value flag adds 0.5 to the final weight: a rocket share of 0 becomes 30 in
    // MeshSliderValue and the bar settles at 30.5.
    _meshSliders[static_cast<std::size_t>(index)]->SetParameter(value, 0.0f, true);
}

void LobbyController::AwaitChoice(std::function<void(int)> handler, std::function<void()> next) {
    // Both are held, so a lobby torn down mid-stage leaves nothing that calls back into it.
    _disposable.Add(_itemsPanel->OnChoose().First().Subscribe(std::move(handler)));
    // The choice is subscribed to twice because the handler must run at once while the next stage
    // waits. The last stage passes no next and goes on from its own handler.
    if (next) {
        _disposable.Add(
            _itemsPanel->OnChoose().Delay(OnPartSetDelay).First().Subscribe([next = std::move(next)](int) {
                next();
            }));
    }
}

void LobbyController::StartDroneChoose() {
    PlayerData& record = _dataController->Data();
    // Statuses are completed before the shelf is filled, because the reward callbacks look up an
    // item's entry and give nothing when it is absent.
    if (AddMissingStatuses(record.DronePurchaseStatuses, _dronesConfig->dronesData,
                           [](int id) { return Infrastructure::DroneItemData(id, false, 0); })) {
        _dataController->Save();
    }
    const auto& drones = _dronesConfig->dronesData;
    for (std::size_t i = 0; i < drones.size(); ++i) {
        // The id and share are copied into the callbacks, which run long after this loop has
        // ended. They also hold this controller, so the shelf must not run them once it is gone.
        const int id = drones[i].ID;
        const float share = Share(i, drones.size());
        _itemsPanel->AddDroneItem(
            id, [this, id] { BuyDrone(id); }, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, engine::Vector3::zero,
            [this, share] { SetGauge(DroneGauge, MeshSliderValue(DroneGauge, share)); },
            [this] { SetGauge(DroneGauge, 0.0f); }, _adsController->OnVideoAdsWatch().AsObservable());
    }
    _itemsPanel->FIllEmpty();
    // The shelf is emptied as soon as a drone is chosen, so it is clear before the next stage adds
    // its guns OnPartSetDelay later.
    AwaitChoice(
        [this](int id) {
            _dataController->Data().CurrentDroneID = id;
            _droneView->UpdateView(true);
            _droneView->NextAction();
            _itemsPanel->Clear();
        },
        [this] { StartMachineGunChoose(); });
}

void LobbyController::StartMachineGunChoose() {
    // Starts the stage from a blend of 0, the value the drag callbacks below return to when an
    // item is let go.
    _droneView->BlendAction(0.0f);
    PlayerData& record = _dataController->Data();
    if (AddMissingStatuses(record.MachineGunPurchaseStatuses, _dronesConfig->machineGunsData,
                           [](int id) { return Infrastructure::MachineGunItemData(id, false); })) {
        _dataController->Save();
    }
    const auto& guns = _dronesConfig->machineGunsData;
    for (std::size_t i = 0; i < guns.size(); ++i) {
        const Configs::MachineGunData& gun = guns[i];
        const int id = gun.ID;
        const int index = static_cast<int>(i);
        const float share = Share(i, guns.size());
        // The number of fire sources decides how many copies of the model the shelf shows;
        // MachineGunMatrix turns it into their offsets.
        const float copies =
            _dronesConfig->GetActualParameter(id, Configs::MachineGunParameterType::FireSourcesNumber);
        // The purchase needs both keys: the index finds the gun in the configuration and the id
        // finds its entry in the player record. The index stays valid only while the configured
        // list keeps its order.
        _itemsPanel->AddMachineGunItem(
            id, [this, index, id] { BuyMachineGun(index, id); },
            engine::Vector3{5.0f, 5.0f, 5.0f} * gun.scale, {-45.0f, 0.0f, 0.0f}, {0.0f, 0.5f, -0.5f},
            MachineGunMatrix(copies),
            [this, share] {
                SetGauge(MachineGunGauge, MeshSliderValue(MachineGunGauge, share));
                _droneView->BlendAction(1.0f);
            },
            [this] {
                SetGauge(MachineGunGauge, MeshSliderValue(MachineGunGauge, 0.0f));
                _droneView->BlendAction(0.0f);
            },
            _adsController->OnVideoAdsWatch().AsObservable());
    }
    _itemsPanel->FIllEmpty();
    _itemsPanel->UpdatePage(true);
    AwaitChoice(
        [this](int id) {
            _dataController->Data().CurrentMachineGunID = id;
            // An id without configuration leaves the slots unfilled, but the stage still clears
            // the shelf and moves on.
            if (const Configs::MachineGunData* gun = _dronesConfig->GetMachineGunData(id)) {
                _droneView->FillSlots(DroneViewSlotType::MachineGun, gun->ViewPrefab, gun->material);
            }
            _droneView->NextAction();
            _itemsPanel->Clear();
        },
        [this] { StartRocketChoose(); });
    _droneView->ActivateSlots(DroneViewSlotType::MachineGun);
}

void LobbyController::StartRocketChoose() {
    // The gun stage's drag callbacks can leave the blend at 1, so it is reset before rockets are
    // offered.
    _droneView->BlendAction(0.0f);
    PlayerData& record = _dataController->Data();
    if (AddMissingStatuses(record.RocketPurchaseStatuses, _dronesConfig->rocketsData,
                           [](int id) { return Infrastructure::RocketItemData(id, false); })) {
        _dataController->Save();
    }
    const auto& rockets = _dronesConfig->rocketsData;
    for (std::size_t i = 0; i < rockets.size(); ++i) {
        const Configs::RocketData& rocket = rockets[i];
        const int id = rocket.ID;
        const int index = static_cast<int>(i);
        const float share = Share(i, rockets.size());
        // Ammunition per shot sets the number of copies here, as fire sources do for guns.
        const float copies =
            _dronesConfig->GetActualParameter(id, Configs::RocketParameterType::AmmoPerShoot);
        _itemsPanel->AddRocketItem(
            id, [this, index, id] { BuyRocket(index, id); },
            engine::Vector3{10.0f, 10.0f, 10.0f} * rocket.scale, {1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f},
            RocketMatrix(copies),
            [this, share] {
                SetGauge(RocketGauge, MeshSliderValue(RocketGauge, share));
                _droneView->BlendAction(1.0f);
            },
            [this] {
                SetGauge(RocketGauge, MeshSliderValue(RocketGauge, 0.0f));
                _droneView->BlendAction(0.0f);
            },
            _adsController->OnVideoAdsWatch().AsObservable());
    }
    _itemsPanel->FIllEmpty();
    _itemsPanel->UpdatePage(true);
    AwaitChoice(
        [this](int id) {
            _dataController->Data().CurrentRocketID = id;
            if (const Configs::RocketData* rocket = _dronesConfig->GetRocketData(id)) {
                // Rockets pass an empty material, so the model keeps the one it was made with.
                _droneView->FillSlots(DroneViewSlotType::Rocket, rocket->ViewPrefab, {});
            }
            _itemsPanel->Clear();
            // Finish takes the place of a next stage, which is why AwaitChoice gets an empty
            // function below. The pause before the battle comes from the timer in StartBattle.
            Finish();
        },
        {});
    _droneView->ActivateSlots(DroneViewSlotType::Rocket);
}

// Money purchases complete at once and are announced only when the data controller accepts them.
// Reward drones go through an ad and are counted in its callback. An id without configuration does
// nothing.
void LobbyController::BuyDrone(int id) {
    const Configs::DroneData* drone = _dronesConfig->GetDroneData(id);
    if (drone == nullptr) return;
    // Worked out before the ad so that the callback carries a plain number and needs neither the
    // configuration nor this controller.
    const int level = ItemLevel(_dronesConfig->dronesData, *drone);
    if (!drone->isReward) {
        if (_dataController->BuyDrone(id))
            _levelEvents->OnGameItemUnlock().Execute({GameItemNames::DroneSoft, level});
        return;
    }
    // The ad may close after the lobby has gone; only application services are kept.
    _adsController->ShowReward(
        drone->forAnalyticName,
        [data = _dataController, events = _levelEvents, id, level] {
            // The entry is looked up when the ad ends instead of being captured earlier, since a
            // pointer into the status list would dangle if the list grew meanwhile.
            Infrastructure::DroneItemData* entry = data->Data().GetDroneItemData(id);
            if (entry == nullptr) {
                engine::Log::Error("LobbyController: drone " + std::to_string(id) +
                                   " has no saved purchase status, so its watched ad is not counted");
                return;
            }
            entry->SeenCountAds += 1;
            // With DroneRewardAds at 2, the first ad raises the count to 1 and only saves; the
            // second reaches 2, marks the drone purchased and announces it. A further ad still
            // raises the count, but the IsPurchased test prevents a second announcement.
            if (entry->SeenCountAds >= DroneRewardAds && !entry->IsPurchased) {
                entry->IsPurchased = true;
                events->OnGameItemUnlock().Execute({GameItemNames::DroneReward, level});
            }
            // Runs after every counted ad, not just the unlocking one, so partial progress is
            // kept.
            data->Save();
        },
        {});
}

void LobbyController::BuyMachineGun(int index, int id) {
    // The index must come from the configured list; one out of range throws instead of being
    // ignored like an unknown drone id.
    const Configs::MachineGunData& gun = _dronesConfig->machineGunsData.at(static_cast<std::size_t>(index));
    const int level = ItemLevel(_dronesConfig->machineGunsData, gun);
    if (!gun.isReward) {
        if (_dataController->BuyMachineGun(id)) {
            _levelEvents->OnGameItemUnlock().Execute({GameItemNames::MachineGunSoft, level});
        }
        return;
    }
    _adsController->ShowReward(
        gun.forAnalyticName,
        [data = _dataController, events = _levelEvents, id, level] {
            Infrastructure::MachineGunItemData* entry = data->Data().GetMachineGunItemData(id);
            if (entry == nullptr) {
                engine::Log::Error("LobbyController: machine gun " + std::to_string(id) +
                                   " has no saved purchase status, so its watched ad unlocks nothing");
                return;
            }
            // One ad is enough for a gun, so no count is kept and the entry is marked directly.
            entry->IsPurchased = true;
            events->OnGameItemUnlock().Execute({GameItemNames::MachineGunReward, level});
            data->Save();
        },
        {});
}

// Follows the same two routes as BuyMachineGun: a money purchase through the data controller, or a
// single ad whose callback holds only services and copied numbers.
void LobbyController::BuyRocket(int index, int id) {
    const Configs::RocketData& rocket = _dronesConfig->rocketsData.at(static_cast<std::size_t>(index));
    const int level = ItemLevel(_dronesConfig->rocketsData, rocket);
    if (!rocket.isReward) {
        if (_dataController->BuyRocket(id))
            _levelEvents->OnGameItemUnlock().Execute({GameItemNames::RocketSoft, level});
        return;
    }
    _adsController->ShowReward(
        rocket.forAnalyticName,
        [data = _dataController, events = _levelEvents, id, level] {
            Infrastructure::RocketItemData* entry = data->Data().GetRocketItemData(id);
            if (entry == nullptr) {
                engine::Log::Error("LobbyController: rocket " + std::to_string(id) +
                                   " has no saved purchase status, so its watched ad unlocks nothing");
                return;
            }
            entry->IsPurchased = true;
            // The record is saved before the unlock is announced, the reverse of the gun and drone
            // order.
            data->Save();
            events->OnGameItemUnlock().Execute({GameItemNames::RocketReward, level});
        },
        {});
}

void LobbyController::Finish() {
    // The window state is read once, at the moment of the call; an open window means no battle is
    // started by this call.
    if (!_screensController->HasOpenedWindows().Value()) StartBattle();
}

void LobbyController::StartBattle() {
    engine::Log::Info(std::string("Start: ") + Text(_screensController->HasOpenedWindows().Value()));
    // Moves the drone view on and empties the shelf right away, so both happen before the wait and
    // not after it.
    _droneView->NextAction();
    _itemsPanel->Clear();
    // Owned by the screens controller and holding only application services: the battle call runs on
    // whatever happens to the lobby scope meanwhile, at any time scale.
    const engine::Ref<UI::UIScreensController> screens = *_screensController;
    Infrastructure::ISceneController* scenes = _sceneController;
    engine::Timer(BattleStartSeconds, engine::TimeKind::Unscaled)
        .Subscribe(*_screensController, [screens, scenes] {
            // The screens controller may be destroyed during the wait; the reference then tests
            // false and the battle call is dropped.
            if (!screens) return;
            engine::Log::Info(std::string("Delay: ") + Text(screens->HasOpenedWindows().Value()));
            // Closes windows opened during the two seconds before the scene changes.
            screens->CloseAll();
            scenes->MoveToBattle();
        });
}

}  // namespace Game::Scripts::Lobby
