/*
 * Picks the items that open at the player's level and shows them one after another from a single
 * routine, each in a fresh copy of the window template. The public calls build an item list and
 * end in ShowRewards, which clears the earlier sequence, stores the end action, opens the screen
 * and starts RunRewards. The handle, the window and _pendingEnd together describe the current
 * sequence. Construct must come before the level-based requests and before any window is shown.
 */
#include "battle-ui/screens/RewardItemsScreen.h"

#include <memory>
#include <utility>

#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "battle-ui/screens/RoutineFlags.h"
#include "battle-ui/screens/ScreenMetrics.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/data/IPlayerDataController.h"

namespace Game::UI {

const RewardPreview RewardItemsScreen::DronePreview{-35.0f, {0.0f, 0.0f, 0.0f}, ""};
const RewardPreview RewardItemsScreen::MachineGunPreview{30.0f, {0.0f, 0.15f, 0.0f}, "machinegun"};
const RewardPreview RewardItemsScreen::RocketPreview{30.0f, {0.0f, 0.0f, 0.0f}, "rocket"};

namespace {

// View is a pointer to member because the configs name their prefab differently, DroneViewPrefab
// or ViewPrefab. The level must match exactly: an item that opens at 3 is not listed at level 4.
// Items keep the order of the config.
template <class Data, class View>
std::vector<RewardItem> FreeItemsAt(const std::vector<Data>& list, int level, View view) {
    std::vector<RewardItem> items;
    for (const Data& data : list) {
        if (!data.isReward && data.cost == 0 && data.levelToOpen == level) {
            items.push_back({data.*view, data.itemName, data.scale});
        }
    }
    return items;
}

}  // namespace

void RewardWindow::DescribeFields(engine::FieldTable<RewardWindow>& t) {
    t.Field("nextBtn", &RewardWindow::nextBtn)
        .Field("name", &RewardWindow::name)
        .Field("congratLbl", &RewardWindow::congratLbl);
}

void RewardItemsScreen::DescribeFields(engine::FieldTable<RewardItemsScreen>& t) {
    t.Inherit<UIScreen>().Field("rewardWindowPrefab", &RewardItemsScreen::_rewardWindowPrefab);
}

void RewardItemsScreen::Construct(Scripts::Infrastructure::IPlayerDataController& dataController,
                                  Scripts::TextureObjectsRenderingController& textureObjectsRendering,
                                  Configs::DronesConfig& dronesConfig) {
    _dataController = &dataController;
    _textureObjectsRendering = &textureObjectsRendering;
    _dronesConfig = &dronesConfig;
}

std::string RewardItemsScreen::CongratulationLine(const std::string& itemWord) {
    return "new " + itemWord + " unlocked!";
}

void RewardItemsScreen::OpenDrones(EndAction onEnd) {
    Request(FreeItemsAt(_dronesConfig->dronesData, _dataController->Data().Level,
                        &Configs::DroneData::DroneViewPrefab),
            std::move(onEnd), DronePreview);
}

void RewardItemsScreen::TryShowMachineGunReward(EndAction onEnd) {
    Request(FreeItemsAt(_dronesConfig->machineGunsData, _dataController->Data().Level,
                        &Configs::MachineGunData::ViewPrefab),
            std::move(onEnd), MachineGunPreview);
}

void RewardItemsScreen::TryShowRocketsReward(EndAction onEnd) {
    Request(FreeItemsAt(_dronesConfig->rocketsData, _dataController->Data().Level,
                        &Configs::RocketData::ViewPrefab),
            std::move(onEnd), RocketPreview);
}

void RewardItemsScreen::ShowReward(const Configs::DroneData& data) {
    ShowRewards({{data.DroneViewPrefab, data.itemName, data.scale}}, {}, DronePreview);
}

void RewardItemsScreen::ShowReward(const Configs::MachineGunData& data) {
    ShowRewards({{data.ViewPrefab, data.itemName, data.scale}}, {}, DronePreview);
}

void RewardItemsScreen::ShowReward(const Configs::RocketData& data) {
    ShowRewards({{data.ViewPrefab, data.itemName, data.scale}}, {}, DronePreview);
}

void RewardItemsScreen::Request(std::vector<RewardItem> items, EndAction onEnd,
                                const RewardPreview& preview) {
    // Returns before ShowRewards, so an empty request neither opens the screen nor disturbs a
    // sequence that is already running.
    if (items.empty()) {
        if (onEnd) onEnd();
        return;
    }
    ShowRewards(std::move(items), std::move(onEnd), preview);
}

// The order matters here. The routine stops first so it cannot resume on a destroyed window, and
// the tweens are killed before the object goes because the slide-in's completion holds plain
// pointers to the window and its button. The earlier end action runs last, once the handle and the
// window are cleared.
void RewardItemsScreen::StopEarlierSequence() {
    if (!_sequence.IsEmpty()) engine::StopRoutine(*this, _sequence);
    _sequence = {};
    if (RewardWindow* earlier = window.Get()) {
        engine::Tween::KillAll(earlier->GetGameObject());
        engine::Destroy(earlier->GetGameObject());
    }
    window = nullptr;
    // The exchange empties the member before the call, so the same action cannot run a second time
    // if it leads back here.
    if (EndAction earlierEnd = std::exchange(_pendingEnd, {})) earlierEnd();
}

void RewardItemsScreen::ShowRewards(std::vector<RewardItem> items, EndAction onEnd,
                                    const RewardPreview& preview) {
    // Must precede the assignment below; otherwise the new end action would be run as the earlier
    // one.
    StopEarlierSequence();
    _pendingEnd = std::move(onEnd);
    Open();
    _sequence = engine::StartRoutine(*this, RunRewards(std::move(items), preview));
}

// Both parameters are taken by value because the routine outlives the call that started it; a
// reference to the caller's preview could dangle after the first wait.
engine::Routine RewardItemsScreen::RunRewards(std::vector<RewardItem> items, RewardPreview preview) {
    const float height = ScreenHeightOf(*this);
    for (const RewardItem& item : items) {
        if (!_rewardWindowPrefab.IsSet()) {
            engine::Log::Error("RewardItemsScreen on '" + GetGameObject().Path() +
                               "': rewardWindowPrefab is not set, so '" + item.name + "' shows no window");
            // Leaves the loop rather than the routine, so the screen still closes and the end
            // action still runs.
            break;
        }
        engine::GameObject& copy = engine::Instantiate(_rewardWindowPrefab.Factory(), GetTransform());
        auto* made = copy.GetComponent<RewardWindow>();
        auto* rect = copy.GetComponent<engine::RectTransform>();
        engine::Button* next = made != nullptr ? made->nextBtn.Get() : nullptr;
        if (made == nullptr || rect == nullptr || next == nullptr) {
            engine::Log::Error("RewardItemsScreen on '" + GetGameObject().Path() +
                               "': the window template needs a RewardWindow with its nextBtn on a rectangle");
            engine::Destroy(copy);
            break;
        }
        window = made;
        _textureObjectsRendering->StartView(item.view, item.scale, true, preview.angle, preview.offset);
        // Stays off until the slide-in ends, so a window cannot be dismissed on its way in.
        next->SetInteractable(false);
        if (engine::Text* label = made->name.Get()) label->SetText(item.name);
        if (engine::Text* line = made->congratLbl.Get()) line->SetText(CongratulationLine(preview.itemWord));

        auto clicked = std::make_shared<bool>(false);
        // With a height of 1920 the window starts at y -3840, rests at 0 and later leaves to 3840.
        rect->SetAnchoredPosition({0.0f, -2.0f * height});
        engine::Tween::AnchoredMove(*rect, {0.0f, 0.0f}, MoveSeconds).OnComplete([next, clicked, made] {
            next->SetInteractable(true);
            next->OnClick().AddListener(*made, [next, clicked] {
                // Switched off on the first press, as the window remains visible while it slides
                // out.
                next->SetInteractable(false);
                *clicked = true;
            });
        });
        co_await UntilSet(clicked);

        // A checked reference rather than the plain pointer, since the window may already be gone
        // when the slide-out completes.
        const engine::Ref<RewardWindow> leaving(made);
        engine::Tween::AnchoredMove(*rect, {0.0f, 2.0f * height}, MoveSeconds).OnComplete([this, leaving] {
            _textureObjectsRendering->StopView();
            if (RewardWindow* gone = leaving.Get()) engine::Destroy(gone->GetGameObject());
        });
        // The pause must stay longer than the slide-out: 1.1 against 1.0 seconds leaves 0.1 for
        // the old window's StopView to come before the next item's StartView. A shorter pause
        // would let StopView end the new preview.
        co_await engine::WaitForSeconds{PauseSeconds};
    }
    // Cleared before the end action runs, so an action that starts another sequence does not stop
    // the routine that is calling it, and the state it sets up is not wiped afterwards.
    _sequence = {};
    window = nullptr;
    // Closing comes before the end action for the same reason: a screen reopened by that action
    // stays open.
    Close();
    if (EndAction end = std::exchange(_pendingEnd, {})) end();
}

}  // namespace Game::UI
