#pragma once

// The lobby's tutorial in one configured level: a hand glides from a start point to a target point
// until the player makes the lobby's next choice (drone, machine gun, rocket), shown again 2 s after
// each of the first two choices, and each step is reported to analytics as a tutorial step.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Disposable.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class IPlayerDataController;
}  // namespace Game::Scripts::Infrastructure

namespace Game {
class IAnalyticsController;
}  // namespace Game

namespace Game::Scripts::Lobby {

class ContactItemsPanel;

class LobbyTutorial final : public engine::Component {
public:
    static constexpr int StepCount = 3;
    // Scaled seconds between a choice and the next step's hand.
    static constexpr double ReshowDelaySeconds = 2.0;

    static void DescribeFields(engine::FieldTable<LobbyTutorial>& t);

    void Construct(IAnalyticsController& analyticsController, ContactItemsPanel& panel,
                   Infrastructure::IPlayerDataController& dataController);

    // Authored with the content; the three arrays need StepCount entries each.
    engine::Ref<engine::RectTransform> hand;
    int level = 0;
    std::vector<engine::Ref<engine::RectTransform>> froms;
    std::vector<engine::Ref<engine::RectTransform>> tos;
    std::vector<std::string> placement;

    // Shows the hand for step `index` (it replaces any hand still gliding) and moves on to the next.
    void StartTutor();
    void StopTutorial();

    int Index() const { return index; }
    bool HandGliding() const { return _handTween.IsActive(); }

protected:
    // Runs only when `level` is the player's level.
    void Start() override;
    void OnDisable() override;

private:
    void ChoiceMade(int choice);

    IAnalyticsController* _analyticsController = nullptr;
    ContactItemsPanel* _panel = nullptr;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    engine::TweenHandle _handTween;
    // The next step's hand, waiting out its delay; a later choice cancels it.
    engine::DisposablePtr _pendingReshow;
    int index = 0;
    int _choices = 0;
};

}  // namespace Game::Scripts::Lobby
