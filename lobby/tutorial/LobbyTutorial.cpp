/*
 * Guides the player through three shelf choices with a looping hand animation and reports each
 * step to analytics. Start checks the authored content, shows the first hand and makes two
 * separate subscriptions to the panel's choices: one drives the hand through ChoiceMade, the other
 * sends the tutorial events. ChoiceMade hides the hand and schedules StartTutor for the next step
 * after a delay. The two paths keep their own choice counters, so the events do not wait for the
 * hand to come back.
 */
#include "lobby/tutorial/LobbyTutorial.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/reactive/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/data/IPlayerDataController.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "services/analytics/IAnalyticsController.h"

namespace Game::Scripts::Lobby {

void LobbyTutorial::DescribeFields(engine::FieldTable<LobbyTutorial>& t) {
    t.Field("hand", &LobbyTutorial::hand)
        .Field("level", &LobbyTutorial::level)
        .Field("froms", &LobbyTutorial::froms)
        .Field("tos", &LobbyTutorial::tos)
        .Field("placement", &LobbyTutorial::placement);
}

void LobbyTutorial::Construct(IAnalyticsController& analyticsController, ContactItemsPanel& panel,
                              Infrastructure::IPlayerDataController& dataController) {
    _analyticsController = &analyticsController;
    _panel = &panel;
    _dataController = &dataController;
}

void LobbyTutorial::Start() {
    const std::string where = "LobbyTutorial on '" + GetGameObject().Path() + "'";
    if (!hand) throw std::logic_error(where + ": no hand");
    // Longer arrays pass, as only the first StepCount entries are needed; shorter ones stop here,
    // before placement is indexed without a bounds check below.
    const auto short_of_steps = [](std::size_t size) { return size < static_cast<std::size_t>(StepCount); };
    if (short_of_steps(froms.size()) || short_of_steps(tos.size()) || short_of_steps(placement.size())) {
        throw std::logic_error(where + ": froms, tos and placement need " + std::to_string(StepCount) +
                               " entries each (they have " + std::to_string(froms.size()) + ", " +
                               std::to_string(tos.size()) + " and " + std::to_string(placement.size()) + ")");
    }
    // On other levels the hand is hidden and nothing is subscribed, so choices there neither move
    // the hand nor send tutorial events.
    if (level != _dataController->Data().Level) {
        hand->GetGameObject().SetActive(false);
        return;
    }
    StartTutor();
    // The hand's handler is subscribed before the analytics one, so at each choice the hand stops before
    // the step's events go out.
    _panel->OnChoose().Subscribe(*this, [this](int) { ChoiceMade(++_choices); });
    _analyticsController->TutorialStartEvent(placement[0]);
    // Choice 1 ends placement[0] and starts placement[1]; choice 3 ends placement[2] and starts
    // nothing. Take then closes the subscription, so a fourth choice cannot index past the steps.
    _panel->OnChoose().Take(StepCount).Subscribe(*this, [this, choice = 0](int) mutable {
        ++choice;
        _analyticsController->TutorialEndEvent(placement[static_cast<std::size_t>(choice - 1)]);
        if (choice < StepCount)
            _analyticsController->TutorialStartEvent(placement[static_cast<std::size_t>(choice)]);
    });
}

void LobbyTutorial::ChoiceMade(int choice) {
    StopTutorial();
    // A quick second choice must not let the first one's hand come back over the next stage.
    if (_pendingReshow) _pendingReshow->Dispose();
    _pendingReshow = nullptr;
    if (choice >= StepCount) return;
    _pendingReshow = engine::Timer(ReshowDelaySeconds).Subscribe(*this, [this, choice](std::int64_t) {
        _pendingReshow = nullptr;
        // The step that follows this choice, however many re-shows an earlier choice cancelled.
        index = choice;
        StartTutor();
    });
}

void LobbyTutorial::StartTutor() {
    _handTween.Kill();
    if (!hand) return;
    // The step is consumed even if the range check below rejects it, whereas a missing hand
    // returns earlier and leaves index unchanged.
    const int step = index++;
    if (step < 0 || step >= static_cast<int>(std::min(froms.size(), tos.size()))) return;
    hand->GetGameObject().SetActive(true);
    const engine::Ref<engine::RectTransform> from = froms[static_cast<std::size_t>(step)];
    const engine::Ref<engine::RectTransform> to = tos[static_cast<std::size_t>(step)];
    const engine::Ref<engine::RectTransform> moved = hand;
    // The fraction runs from 0 to 1 in one second and repeats without end until the handle is
    // killed. Both end points are read again on every update, so the hand follows them if the
    // layout moves.
    _handTween = engine::Tween::Value(0.0f, 1.0f, 1.0f,
                                      [from, to, moved](float fraction) {
                                          if (!from || !to || !moved) return;
                                          moved->SetAnchoredPosition(engine::Vector2::Lerp(
                                              from->AnchoredPosition(), to->AnchoredPosition(), fraction));
                                      })
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1)
                     .SetTarget(hand);
}

void LobbyTutorial::StopTutorial() {
    _handTween.Kill();
    if (hand) hand->GetGameObject().SetActive(false);
}

// Only the glide stops here; the hand's active state and the step index stay as they are.
void LobbyTutorial::OnDisable() {
    _handTween.Kill();
}

}  // namespace Game::Scripts::Lobby
