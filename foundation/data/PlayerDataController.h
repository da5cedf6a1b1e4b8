#pragma once

// The saved-data service: loads the record under "PlayerData" at start-up (replacing records of
// versions before 2.18 and unreadable ones by a new record), saves it at the battle's fixed points, on
// quit and at teardown, and offers the money operations.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/platform/IApplication.h"
#include "engine/platform/IKeyValueStore.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/sound/EngineEventsHandler.h"

namespace Game::Scripts::Infrastructure {

class PlayerDataController final : public IPlayerDataController,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposableService {
public:
    static constexpr std::string_view PlayerDataKey = "PlayerData";

    void Construct(const Configs::DronesConfig& dronesConfig, EngineEventsHandler& engineEventsHandler,
                   LevelEvents& levelEvents, engine::IKeyValueStore& store,
                   const engine::IApplication& application);

    engine::ReactiveCommand<>& OnSpecialWeaponDataUpdate() override { return _onSpecialWeaponDataUpdate; }
    const engine::IObservable<engine::Unit>& OnMoneyChange() const override { return _onMoneyChange; }
    engine::ReactiveCommand<DroneUpgradeType>& OnDroneDataUpdate() override { return _onDroneDataUpdate; }
    PlayerData& Data() override;
    const PlayerData& Data() const override;
    void CompleteTutorial() override;
    void IncrementMoney(int value) override;
    void Save() override;
    bool BuyMachineGun(int id) override;
    bool BuyRocket(int id) override;
    bool BuyDrone(int id) override;

    // Initialise hook: subscribes to the battle's save points and the quit event for the whole run, then
    // loads the record.
    void Initialize() override;
    // Dispose hook, at the application scope's teardown: saves once more.
    void Dispose() override;

private:
    void Load();
    PlayerData NewRecord() const;
    // Replaces the record by a new one when its version is older than 2.18 or unreadable.
    PlayerData ApplyVersionRule(PlayerData record) const;
    bool Purchase(ItemData* entry, std::optional<int> cost);

    const Configs::DronesConfig* _dronesConfig = nullptr;
    engine::Ref<EngineEventsHandler> _engineEventsHandler;
    LevelEvents* _levelEvents = nullptr;
    engine::IKeyValueStore* _store = nullptr;
    const engine::IApplication* _application = nullptr;
    bool _gameIsStarted = false;
    engine::ReactiveCommand<> _onSpecialWeaponDataUpdate;
    engine::ReactiveCommand<> _onMoneyChange;
    engine::ReactiveCommand<DroneUpgradeType> _onDroneDataUpdate;
    // Empty until the initialise hook has loaded it.
    std::optional<PlayerData> _data;
    engine::CompositeDisposable _disposables;
};

}  // namespace Game::Scripts::Infrastructure
