/*
 * Runs the end of a won level as two routines: the opening fades the panels in one by one, and the
 * closing pays the reward and leaves for the lobby. Both move forward by waiting on the shared
 * _flag, which tween and window callbacks raise, so the two must not run at once; the buttons stay
 * off until the opening is done. The win event starts OnOpening, and a press or a closed ad goes
 * through BeginLeaving, which lets the closing start once per opening. Construct must run before
 * Start, which uses the config and the events.
 */
#include "battle-ui/screens/WinScreen.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle-ui/screens/MoneyEffect.h"
#include "battle-ui/screens/RewardBtn.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/RoutineFlags.h"
#include "battle-ui/screens/ScreenMetrics.h"
#include "battle-ui/screens/WinRewardRules.h"
#include "battle-ui/screens/WinScreenWidgets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UITypes.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "services/ads/IAdsController.h"

namespace Game::UI {

namespace {
// Shorter than the TimeOpeningStage fade of 0.75 s, so a sliding panel is at rest when its fade
// raises _flag.
constexpr float StageMoveSeconds = 0.6f;
constexpr float ProgressSeconds = 2.0f;
constexpr float BarBounceSeconds = 0.5f;
constexpr float LastStageDelaySeconds = 1.0f;
}  // namespace

void WinScreen::DescribeFields(engine::FieldTable<WinScreen>& t) {
    t.Inherit<UIScreen>()
        .Field("nextLevelBtn", &WinScreen::nextLevelBtn)
        .Field("enemyIcons", &WinScreen::enemyIcons)
        .Field("cellPrefab", &WinScreen::cellPrefab)
        .Field("cellsRoot", &WinScreen::cellsRoot)
        .Field("fillImage", &WinScreen::fillImage)
        .Field("rewardBGIcon", &WinScreen::rewardBGIcon)
        .Field("levelLbl", &WinScreen::levelLbl)
        .Field("moneyEffect", &WinScreen::moneyEffect)
        .Field("rewardBtn", &WinScreen::rewardBtn)
        .Field("droneRewardPercent", &WinScreen::droneRewardPercent)
        .Field("moneyRewardOnThisLevelLbl", &WinScreen::moneyRewardOnThisLevelLbl)
        .Field("effectCamera", &WinScreen::effectCamera)
        .Field("stagesCgs", &WinScreen::stagesCgs);
}

void WinScreen::Construct(Scripts::Services::IAdsController& adsController,
                          Scripts::Infrastructure::LevelEvents& levelEvents,
                          Scripts::Infrastructure::IPlayerDataController& dataController,
                          RewardItemsScreen& rewardItemsScreen, Configs::DronesConfig& dronesConfig,
                          Configs::PlayerConfig& playerConfig,
                          Scripts::Infrastructure::ISceneController& sceneController) {
    _adsController = &adsController;
    _levelEvents = &levelEvents;
    _dataController = &dataController;
    _rewardItemsScreen = &rewardItemsScreen;
    _dronesConfig = &dronesConfig;
    _playerConfig = &playerConfig;
    _sceneController = &sceneController;
}

void WinScreen::FillDestroyCells(std::shared_ptr<DestroyCells> cells) {
    _destroyUnitsData = std::move(cells);
}

void WinScreen::Start() {
    SetNextInteractable(false);
    _rewardLevels.clear();
    for (const Configs::DroneData& drone : _dronesConfig->dronesData) {
        // CalculateReward repeats this free-drone test; if the two differ, the next level found
        // there may match no drone.
        if (!drone.isReward && drone.cost == 0) _rewardLevels.push_back(drone.levelToOpen);
    }
    // A loss also waits out the delay and is then dropped by the filter.
    _levelEvents->OnGameEnd()
        .Delay(OpenDelaySeconds)
        .Where([](bool isWin) { return isWin; })
        .Subscribe(*this, [this](bool) { OnOpening(); });
    if (engine::Button* next = nextLevelBtn.Get()) next->OnClick().AddListener(*this, [this] { OnNext(); });
    if (RewardBtn* multiplier = rewardBtn.Get())
        multiplier->OnClick().Subscribe(*this, [this] { OnMultiplier(); });
    OnScreenCloseEnd().Subscribe(*this, [this] {
        if (engine::GameObject* camera = effectCamera.Get()) camera->SetActive(false);
    });
    _rewardItemsScreen->OnEndRewards().Subscribe(*this, [this] { Close(); });
}

void WinScreen::SetNextInteractable(bool value) const {
    if (engine::Button* next = nextLevelBtn.Get()) next->SetInteractable(value);
}

void WinScreen::OnOpening() {
    // Read before the routine starts, because WinScreenOpening raises the stored level. A stored 4
    // is shown as "level 5".
    const int levelWon = _dataController->Data().Level;
    _leaving = false;
    _openingDone = false;
    Open();
    // Both ways out open together, once the opening sequence has shown everything.
    if (RewardBtn* multiplier = rewardBtn.Get()) multiplier->SetInteractable(false);
    SetNextInteractable(false);
    if (engine::Text* label = levelLbl.Get()) label->SetText("level " + std::to_string(levelWon + 1));
    const int reward = _playerConfig->GetMoneyByLevel(levelWon);
    // Kept on the button, where CommonWinScreenClosing reads it when paying.
    if (RewardBtn* multiplier = rewardBtn.Get()) multiplier->defaultReward = reward;
    if (engine::Text* label = moneyRewardOnThisLevelLbl.Get()) label->SetText(std::to_string(reward));
    engine::StartRoutine(*this, WinScreenOpening());
    if (engine::GameObject* camera = effectCamera.Get()) camera->SetActive(true);
}

// Raises _flag when the panel is fully shown, or at once when the panel is missing, so a short or
// partly filled list can't leave the opening waiting.
void WinScreen::ShowStage(std::size_t index) {
    if (index >= stagesCgs.size()) {
        _flag = true;
        return;
    }
    engine::CanvasGroup* group = stagesCgs[index].Get();
    if (group == nullptr) {
        _flag = true;
        return;
    }
    engine::Tween::Fade(*group, 1.0f, TimeOpeningStage).OnComplete([this] { _flag = true; });
}

engine::Routine WinScreen::WinScreenOpening() {
    const float height = ScreenHeightOf(*this);
    // Lowered once here. The later waits reuse the flag with no reset in this routine, so they
    // depend on UntilRaised lowering it as it passes.
    _flag = false;
    for (const engine::Ref<engine::CanvasGroup>& stage : stagesCgs) {
        if (engine::CanvasGroup* group = stage.Get()) group->SetAlpha(0.0f);
    }

    if (!stagesCgs.empty() && stagesCgs[0]) {
        auto* rect = stagesCgs[0]->GetGameObject().GetComponent<engine::RectTransform>();
        ShowStage(0);
        if (rect != nullptr) {
            // The laid-out position is the slide's goal, so it is read before the panel is moved:
            // with y 100 and height 1000 the panel starts at 600 and returns to 100.
            const engine::Vector2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({at.x, at.y + height / 2.0f});
            engine::Tween::AnchoredMove(*rect, at, StageMoveSeconds);
        }
    } else {
        _flag = true;
    }
    const int levelWon = _dataController->Data().Level;
    // Must come before Save, so that the drone id it may change is written together with the new
    // level. Both are stored before the first wait, so leaving the game during the panels loses
    // neither.
    CalculateReward(levelWon);
    _dataController->Data().Level = levelWon + 1;
    _dataController->Save();
    co_await UntilRaised(_flag);

    _rewardItemsScreen->OpenDrones([this] { _flag = true; });
    co_await UntilRaised(_flag);

    ShowStage(1);
    if (stagesCgs.size() > 1 && stagesCgs[1]) {
        if (auto* rect = stagesCgs[1]->GetGameObject().GetComponent<engine::RectTransform>()) {
            const engine::Vector2 at = rect->AnchoredPosition();
            // Starts on the opposite side from the first panel.
            rect->SetAnchoredPosition({at.x, at.y - height / 2.0f});
            engine::Tween::AnchoredMove(*rect, at, StageMoveSeconds);
        }
    }
    co_await UntilRaised(_flag);

    ShowStage(2);
    co_await UntilRaised(_flag);

    // The local copy of the pointer keeps the counters alive across the waits, and a count is read
    // just before its row is made. With counts 5, 0, 2 two rows appear, and the empty slot costs
    // no wait.
    if (const std::shared_ptr<DestroyCells> counts = _destroyUnitsData) {
        for (std::size_t i = 0; i < counts->size(); ++i) {
            const int count = (*counts)[i];
            if (count <= 0) continue;
            MakeKillRow(i, count);
            // As long as the row's count-up, so the rows count one after another.
            co_await engine::WaitForSeconds{TimeOpeningStage};
        }
    }

    ShowStage(3);
    co_await UntilRaised(_flag);
    ShowStage(4);
    co_await UntilRaised(_flag);
    co_await engine::WaitForSeconds{LastStageDelaySeconds};
    ShowStage(5);
    co_await UntilRaised(_flag);

    _openingDone = true;
    // A closing already under way needs its buttons to stay off.
    if (!_leaving) {
        SetNextInteractable(true);
        if (RewardBtn* multiplier = rewardBtn.Get()) multiplier->SetInteractable(true);
    }
}

// Sets the bar and label from CalculateDroneProgress and, when the next unlock is reached, raises
// the drone id in the record, which the caller then saves. With unlock levels 0, 3, 7 and levelWon
// 6 the bar runs from 0 to 1 and the id goes up.
void WinScreen::CalculateReward(int levelWon) {
    const DroneProgress progress = CalculateDroneProgress(levelWon, _rewardLevels);
    for (const Configs::DroneData& drone : _dronesConfig->dronesData) {
        // The first free drone with that level ends the search, even when its sprite is unset; the
        // images then keep what they show.
        if (drone.levelToOpen != progress.nextLevel || drone.isReward || drone.cost != 0) continue;
        if (drone.DroneSprite.IsSet()) {
            for (engine::Image* image : {fillImage.Get(), rewardBGIcon.Get()}) {
                if (image == nullptr) continue;
                image->SetSprite(drone.DroneSprite.Get());
                image->SetNativeSize();
            }
        }
        break;
    }
    if (engine::Text* percent = droneRewardPercent.Get(); percent != nullptr && progress.hidePercent) {
        percent->SetEnabled(false);
    } else if (percent != nullptr) {
        percent->SetEnabled(true);
    }
    const engine::Ref<engine::Image> bar = fillImage;
    const engine::Ref<engine::Text> label = droneRewardPercent;
    // Holds the refs by value and looks them up on each step, so a missing image or label is
    // skipped.
    auto show = [bar, label](float value) {
        if (engine::Image* fill = bar.Get()) fill->SetFillAmount(value);
        if (engine::Text* text = label.Get()) text->SetText(PercentLabel(value));
    };
    // Shows the start value now, so the old fill isn't left up until the tween's first step.
    show(progress.runFrom);
    engine::TweenHandle run =
        engine::Tween::Value(progress.runFrom, progress.progress, ProgressSeconds, show);
    run.SetTarget(engine::TweenTarget(GetGameObject()));
    // True when the list has entries but none above the won level, so a run that just fills the
    // bar for the next drone ends without a bounce.
    if (progress.bounceBar) {
        run.OnComplete([bar] {
            if (engine::Image* fill = bar.Get()) {
                engine::Tween::Scale(fill->GetGameObject().GetTransform(), 1.0f, BarBounceSeconds)
                    .SetEase(engine::Ease::InBounce);
            }
        });
    }
    if (progress.advanceDrone) {
        int& current = _dataController->Data().CurrentDroneID;
        current = AdvancedDroneId(current, static_cast<int>(_dronesConfig->dronesData.size()));
    }
}

// Builds one row that counts from 0 up to the given count. A missing prefab or cell component is
// logged, and the caller's wait goes on as usual.
void WinScreen::MakeKillRow(std::size_t index, int count) {
    if (!cellPrefab.IsSet()) {
        engine::Log::Error("WinScreen on '" + GetGameObject().Path() +
                           "': cellPrefab is not set, so kill counter " + std::to_string(index) +
                           " shows no row");
        return;
    }
    engine::Transform& parent = cellsRoot ? cellsRoot->GetTransform() : GetTransform();
    engine::GameObject& copy = engine::Instantiate(cellPrefab.Factory(), parent);
    const engine::Ref<engine::GameObject> row(&copy);
    // Rows are made anew at each opening, so the next close removes them; otherwise old rows would
    // pile up under the new ones.
    OnScreenCloseEnd().First().Subscribe(*this, [row] {
        if (engine::GameObject* made = row.Get()) engine::Destroy(*made);
    });
    auto* cell = copy.GetComponent<EnemyDestroyedCell>();
    if (cell == nullptr) {
        engine::Log::Error("WinScreen on '" + GetGameObject().Path() +
                           "': the cellPrefab template has no EnemyDestroyedCell");
        return;
    }
    // Counter and icon share the index; with no icon for it the template's own picture stays.
    if (engine::Image* icon = cell->image.Get();
        icon != nullptr && index < enemyIcons.size() && enemyIcons[index].IsSet()) {
        icon->SetSprite(enemyIcons[index].Get());
        icon->SetNativeSize();
    }
    const engine::Ref<engine::Text> number = cell->number;
    if (engine::Text* text = number.Get()) text->SetText("0");
    // A float can't hold every large count exactly, 16777217 for example, so the completion writes
    // the integer itself.
    engine::Tween::Value(0.0f, static_cast<float>(count), TimeOpeningStage,
                         [number](float value) {
                             if (engine::Text* text = number.Get())
                                 text->SetText(std::to_string(std::lround(value)));
                         })
        .SetTarget(engine::TweenTarget(copy))
        .OnComplete([number, count] {
            if (engine::Text* text = number.Get()) text->SetText(std::to_string(count));
        });
}

bool WinScreen::BeginLeaving() {
    if (_leaving) return false;
    _leaving = true;
    SetNextInteractable(false);
    if (RewardBtn* multiplier = rewardBtn.Get()) multiplier->SetInteractable(false);
    // Drops the wait for the ad, so an ad that closes after Next was pressed starts no second
    // closing.
    if (_adWait) _adWait->Dispose();
    _adWait = nullptr;
    return true;
}

void WinScreen::OnNext() {
    if (!BeginLeaving()) return;
    engine::StartRoutine(*this, CommonWinScreenClosing(1));
}

// Next stays usable while the ad is awaited, and whichever way out reaches BeginLeaving first sets
// the payout.
void WinScreen::OnMultiplier() {
    if (_leaving) return;
    RewardBtn* multiplier = rewardBtn.Get();
    // Fixed at the press: the ad's callback pays by this copy, not by what the button holds when
    // the ad closes.
    cashCounter = multiplier != nullptr ? multiplier->coefficient : 1;
    if (_adWait) _adWait->Dispose();
    _adWait = nullptr;
    // With no ad ready nothing will close, so nothing waits: the button stays off and Next remains.
    const bool ready = _adsController->IsRewardedAvailable();
    if (multiplier != nullptr) multiplier->SetInteractable(false);
    if (!ready) {
        _adsController->ShowReward(MultiCoinsAnalyticName);
        return;
    }
    // Subscribed before ShowReward, so a close reported during that call isn't missed.
    _adWait = _adsController->OnRewardHide().First().Subscribe(*this, [this](bool earned) {
        // Cleared first, or BeginLeaving would dispose the subscription whose callback is running.
        _adWait = nullptr;
        if (!BeginLeaving()) return;
        // With a reward of 200 and a coefficient of 3, an earned ad pays 600 and one that wasn't
        // earned pays 200.
        engine::StartRoutine(*this, CommonWinScreenClosing(earned ? cashCounter : 1));
    });
    _adsController->ShowReward(MultiCoinsAnalyticName);
}

engine::Routine WinScreen::CommonWinScreenClosing(int counter) {
    _flag = false;
    // The coin routine runs on the effect's own component, so an absent or inactive effect is
    // passed over by raising the flag directly.
    if (MoneyEffect* coins = moneyEffect.Get(); coins != nullptr && coins->IsActiveAndEnabled()) {
        engine::StartRoutine(*coins, coins->AllEffectsWork([this] { _flag = true; }));
    } else {
        _flag = true;
    }
    co_await UntilRaised(_flag);

    // OnOpening stored the amount on the button, so with no button it is 0.
    const int reward = rewardBtn ? rewardBtn->defaultReward : 0;
    // Paid and saved before the unlock windows, so the money is kept if the game is left while
    // they show.
    _dataController->IncrementMoney(RewardAmount(reward, counter));
    _dataController->Save();

    // The second window waits for the first one's callback, so the two don't overlap.
    _rewardItemsScreen->TryShowMachineGunReward([this] { _flag = true; });
    co_await UntilRaised(_flag);
    _rewardItemsScreen->TryShowRocketsReward([this] { _flag = true; });
    co_await UntilRaised(_flag);

    Close();
    _sceneController->MoveToLobby();
}

}  // namespace Game::UI
