/*
 * Drives one item's card: what it shows, what a click does and where it sits on screen.
 * SetupCanvas keeps the buy callback, screen and target, sets the parts' visibility from the
 * item's values, then hooks up the button and the ad events, which rerun ProcessRewardIcon.
 * FillEmpty, RewardLock, BuyCanvasUpdate and ShowRewardCounter each change a few parts on top of
 * that state. LateUpdate places the panel by projecting this object's position, and does nothing
 * until Construct has supplied the camera.
 */
#include "lobby/screens/ContactItemCanvas.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/reactive/operators/Filtering.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/shelf/ShelfRules.h"
#include "services/ads/IAdsController.h"

namespace Game::UI {

namespace {

// Parts are optional, so an unset one is skipped. The branch is chosen at compile time because the
// other one need not compile for T: a GameObject is switched directly, a component through its
// owner.
template <class T>
void Show(const engine::Ref<T>& part, bool visible) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        part->SetActive(visible);
    } else {
        part->GetGameObject().SetActive(visible);
    }
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void ContactItemCanvas::DescribeFields(engine::FieldTable<ContactItemCanvas>& t) {
    t.Field("costLbl", &ContactItemCanvas::costLbl)
        .Field("lvlLbl", &ContactItemCanvas::lvlLbl)
        .Field("btn", &ContactItemCanvas::btn)
        .Field("lockItem", &ContactItemCanvas::lockItem)
        .Field("openLvlLbl", &ContactItemCanvas::openLvlLbl)
        .Field("emptyLockItem", &ContactItemCanvas::emptyLockItem)
        .Field("rewardIcon", &ContactItemCanvas::rewardIcon)
        .Field("numberOfRewards", &ContactItemCanvas::numberOfRewards)
        .Field("rewardBtnSprite", &ContactItemCanvas::rewardBtnSprite)
        .Field("alternativePurchaseSprite", &ContactItemCanvas::alternativePurchaseSprite)
        .Field("lockRewardPanel", &ContactItemCanvas::lockRewardPanel)
        .Field("lockRewardLvlLbl", &ContactItemCanvas::lockRewardLvlLbl)
        .Field("confettiEffect", &ContactItemCanvas::confettiEffect)
        .Field("rewardLoadingIcon", &ContactItemCanvas::rewardLoadingIcon)
        .Field("rewardLoadedIcon", &ContactItemCanvas::rewardLoadedIcon)
        .Field("panel", &ContactItemCanvas::panel)
        .Field("panelOffset", &ContactItemCanvas::panelOffset);
}

void ContactItemCanvas::Construct(engine::Camera& camera) {
    _camera = camera;
}

// The order counts, as later steps overrule earlier ones: the reward branch has the last word on
// the cost label, the button and its sprite.
void ContactItemCanvas::SetupCanvas(int openLevel, int level, int cost, bool canTryBuy, bool isLock,
                                    LobbyScreen& lobbyScreen, bool enoughMoney, engine::Transform& target,
                                    Scripts::Services::IAdsController& adsController,
                                    std::function<void()> onBuy, bool isReward, bool isBought) {
    _lobbyScreen = lobbyScreen;
    _target = target.GetGameObject();
    _onBuy = std::move(onBuy);

    SetText(lvlLbl, "level " + std::to_string(level));
    Show(lvlLbl, Scripts::Lobby::IsFree({openLevel, cost, isReward}) && !isLock);
    SetText(costLbl, std::to_string(cost));
    // A cost of 0 hides the button here, yet an unbought, unlocked reward shows it again below.
    Show(btn, cost > 0 && canTryBuy);
    Show(lockItem, isLock);
    SetText(openLvlLbl, std::to_string(openLevel) + " lvl");
    if (!enoughMoney) SetButtonSprite(alternativePurchaseSprite);
    if (btn) {
        // The flags are captured by value, so a click is judged by the money state at setup, not
        // at the moment of the click.
        btn->OnClick().AddListener(*this, [this, isReward, enoughMoney] { OnClick(isReward, enoughMoney); });
    }
    if (isReward && !isBought) {
        Show(rewardIcon, true);
        Show(costLbl, false);
        if (btn) btn->SetInteractable(!isLock);
        Show(btn, !isLock);
        // Replaces the alternative sprite set above when money is short, provided a reward sprite
        // is set.
        SetButtonSprite(rewardBtnSprite);
    } else {
        Show(rewardIcon, false);
    }

    // Run once at setup, since the ad may be ready already; the events below cover later changes.
    ProcessRewardIcon(adsController);
    // The handlers keep this raw pointer, so the controller must outlive the subscriptions.
    Scripts::Services::IAdsController* ads = &adsController;
    adsController.OnAdsLoaded()
        .Where([](Scripts::Services::AdsType type) { return type == Scripts::Services::AdsType::Reward; })
        .Subscribe(*this, [this, ads](Scripts::Services::AdsType) { ProcessRewardIcon(*ads); });
    // The flag is ignored; the loading stage is read afresh whenever a reward ad is hidden.
    adsController.OnRewardHide().Subscribe(*this, [this, ads](bool) { ProcessRewardIcon(*ads); });
}

void ContactItemCanvas::OnClick(bool isReward, bool enoughMoney) {
    // A reward goes to the callback even when money is short; only a priced item can end in the
    // warning.
    if (isReward || enoughMoney) {
        if (_onBuy) _onBuy();
        return;
    }
    if (_lobbyScreen && _target) {
        _lobbyScreen->ShowWarning(std::string(Scripts::Lobby::notEnoughMoneyWarning),
                                  _target->GetTransform());
    }
}

void ContactItemCanvas::ProcessRewardIcon(const Scripts::Services::IAdsController& adsController) {
    // Every stage other than ReadyToShow counts as loading, so just one of the two icons is shown
    // at a time.
    const bool ready = adsController.RewardLoadingStage() == Scripts::Services::AdsLoadingStage::ReadyToShow;
    Show(rewardLoadedIcon, ready);
    Show(rewardLoadingIcon, !ready);
}

void ContactItemCanvas::BuyCanvasUpdate() {
    Show(btn, false);
}

// Belongs after SetupCanvas, which would otherwise decide the visibility of the label, cost and
// button again.
void ContactItemCanvas::FillEmpty() {
    Show(emptyLockItem, true);
    Show(lvlLbl, false);
    Show(costLbl, false);
    Show(btn, false);
}

// Swaps the plain lock for the panel with the level on it. SetupCanvas sets lockItem from isLock,
// so this has to follow it.
void ContactItemCanvas::RewardLock(int level) {
    Show(lockItem, false);
    Show(lockRewardPanel, true);
    SetText(lockRewardLvlLbl, std::to_string(level) + " lvl");
}

void ContactItemCanvas::ShowRewardCounter(const std::string& text) {
    Show(numberOfRewards, true);
    SetText(numberOfRewards, text);
}

const engine::Transform& ContactItemCanvas::ConfettiPlace() const {
    return GetTransform();
}

void ContactItemCanvas::SetButtonSprite(const engine::SpriteHandle& sprite) {
    // An unset sprite leaves the button's present picture in place.
    if (!btn || !sprite.IsSet()) return;
    if (auto* image = btn->GetComponent<engine::Image>()) image->SetSprite(sprite.Get());
}

void ContactItemCanvas::LateUpdate() {
    if (!panel || !_camera) return;
    // The depth test that follows is written as "not greater than zero", so a NaN depth also
    // leaves the card alone.
    const engine::Vector3 screen = _camera->WorldToScreenPoint(GetTransform().Position());
    // Behind the camera the projection mirrors the point; the card then stays where it was.
    if (!(screen.z > 0.0f)) return;
    panel->SetPosition({screen.x, screen.y});
    // The offset is added to the position just set from the projection, so it does not build up
    // over frames: an anchored (100, 40) with offset (0, 20) gives (100, 60) each time.
    panel->SetAnchoredPosition(panel->AnchoredPosition() + panelOffset);
}

}  // namespace Game::UI
