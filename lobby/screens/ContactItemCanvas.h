#pragma once

// A shelf item's card: level, price, the buy or ad button, the level locks, the empty-place look, the
// ad-loading icons and the reward counter. The card is a canvas of its own under the item; its panel
// keeps to the screen point of the card's object, so it travels with the shelf.

#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Game::Scripts::Services {
class IAdsController;
}  // namespace Game::Scripts::Services

namespace Game::UI {

class LobbyScreen;

class ContactItemCanvas final : public engine::Component {
public:
    ContactItemCanvas() : engine::Component(engine::Phase::LateUpdate) {}

    static void DescribeFields(engine::FieldTable<ContactItemCanvas>& t);

    void Construct(engine::Camera& camera);

    void SetupCanvas(int openLevel, int level, int cost, bool canTryBuy, bool isLock,
                     LobbyScreen& lobbyScreen, bool enoughMoney, engine::Transform& target,
                     Scripts::Services::IAdsController& adsController, std::function<void()> onBuy,
                     bool isReward, bool isBought);
    // The loaded icon while a rewarded ad is ready to show, the loading icon otherwise.
    void ProcessRewardIcon(const Scripts::Services::IAdsController& adsController);
    void BuyCanvasUpdate();
    void FillEmpty();
    void RewardLock(int level);
    // The watched-ads counter of a rewarded item ("1/2").
    void ShowRewardCounter(const std::string& text);

    // Where the buy effect's copy appears: the card's own object.
    const engine::Transform& ConfettiPlace() const;

    // Authored with the content.
    engine::Ref<engine::Text> costLbl;
    engine::Ref<engine::Text> lvlLbl;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> lockItem;
    engine::Ref<engine::Text> openLvlLbl;
    engine::Ref<engine::GameObject> emptyLockItem;
    engine::Ref<engine::GameObject> rewardIcon;
    engine::Ref<engine::Text> numberOfRewards;
    engine::SpriteHandle rewardBtnSprite;
    engine::SpriteHandle alternativePurchaseSprite;
    engine::Ref<engine::GameObject> lockRewardPanel;
    engine::Ref<engine::Text> lockRewardLvlLbl;
    engine::ParticleEffectHandle confettiEffect;
    engine::Ref<engine::GameObject> rewardLoadingIcon;
    engine::Ref<engine::GameObject> rewardLoadedIcon;
    // The part of the card that follows the item on screen, and its offset from the item's point.
    engine::Ref<engine::RectTransform> panel;
    engine::Vector2 panelOffset;

protected:
    void LateUpdate() override;

private:
    void SetButtonSprite(const engine::SpriteHandle& sprite);
    void OnClick(bool isReward, bool enoughMoney);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<LobbyScreen> _lobbyScreen;
    engine::Ref<engine::GameObject> _target;
    std::function<void()> _onBuy;
};

}  // namespace Game::UI
