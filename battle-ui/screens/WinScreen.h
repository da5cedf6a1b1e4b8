#pragma once

// The screen that ends a won level. 2 s after the win it opens, advances and saves the player's level
// before any press, shows the progress towards the next free drone (from the level just won), the
// kill rows and the reward; then Next or the ad multiplier pays the reward (saturated) and saves, the
// unlock windows show, and the lobby loads. It keeps the units registry's kill counters themselves,
// shared with the registry, so kills after the win still show and the counters outlive the level's
// scene.

#include <array>
#include <memory>
#include <vector>

#include "battle-ui/screens/RewardItemsScreen.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/routine/Routine.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIScreen.h"
#include "services/ads/IAdsController.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Game::UI {

class MoneyEffect;
class RewardBtn;

class WinScreen final : public UIScreen {
public:
    // Soldiers, vehicles, and a slot nothing counts.
    using DestroyCells = std::array<int, 3>;

    static constexpr const char* MultiCoinsAnalyticName = "Rw_MultiCoins_gameResult";
    static constexpr float TimeOpeningStage = 0.75f;
    static constexpr float OpenDelaySeconds = 2.0f;
    static constexpr int StageCount = 6;

    static void DescribeFields(engine::FieldTable<WinScreen>& t);

    void Construct(Scripts::Services::IAdsController& adsController,
                   Scripts::Infrastructure::LevelEvents& levelEvents,
                   Scripts::Infrastructure::IPlayerDataController& dataController,
                   RewardItemsScreen& rewardItemsScreen, Configs::DronesConfig& dronesConfig,
                   Configs::PlayerConfig& playerConfig,
                   Scripts::Infrastructure::ISceneController& sceneController);

    // Keeps `cells` itself, not a copy.
    void FillDestroyCells(std::shared_ptr<DestroyCells> cells);
    // Null until a won level handed its counters over.
    const std::shared_ptr<DestroyCells>& DestroyUnitsData() const { return _destroyUnitsData; }

    // The opening sequence has shown its last panel and Next can be pressed.
    bool OpeningDone() const { return _openingDone; }

    engine::Ref<engine::Button> nextLevelBtn;
    std::vector<engine::SpriteHandle> enemyIcons;
    engine::TemplateHandle cellPrefab;
    engine::Ref<engine::GameObject> cellsRoot;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> rewardBGIcon;
    engine::Ref<engine::Text> levelLbl;
    engine::Ref<MoneyEffect> moneyEffect;
    engine::Ref<RewardBtn> rewardBtn;
    engine::Ref<engine::Text> droneRewardPercent;
    engine::Ref<engine::Text> moneyRewardOnThisLevelLbl;
    engine::Ref<engine::GameObject> effectCamera;
    std::vector<engine::Ref<engine::CanvasGroup>> stagesCgs;

protected:
    void Start() override;

private:
    void OnOpening();
    void OnNext();
    void OnMultiplier();
    // The first way out wins; later presses and ad closes do nothing.
    bool BeginLeaving();
    engine::Routine WinScreenOpening();
    engine::Routine CommonWinScreenClosing(int counter);
    engine::Routine WaitFlag();
    void CalculateReward(int levelWon);
    void MakeKillRow(std::size_t index, int count);
    void ShowStage(std::size_t index);
    void SetNextInteractable(bool value) const;

    Scripts::Services::IAdsController* _adsController = nullptr;
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    RewardItemsScreen* _rewardItemsScreen = nullptr;
    Configs::DronesConfig* _dronesConfig = nullptr;
    Configs::PlayerConfig* _playerConfig = nullptr;
    Scripts::Infrastructure::ISceneController* _sceneController = nullptr;

    std::vector<int> _rewardLevels;
    int cashCounter = 1;
    std::shared_ptr<DestroyCells> _destroyUnitsData;
    bool _flag = false;
    bool _leaving = false;
    bool _openingDone = false;
    engine::DisposablePtr _adWait;
};

}  // namespace Game::UI
