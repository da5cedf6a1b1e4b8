/*
 * Counts kills from the player's hit events and drives the label's alpha from a timer that runs
 * from 1 down to 0. The hit listener raises the count and refills the timer; Update drains it and
 * clears the count once it is spent. Construct has to run before Start, which otherwise logs an
 * error and subscribes to nothing.
 */
#include "battle-ui/feedback/ComboCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/events/LevelEvents.h"

namespace Game::UI {

void ComboCounter::DescribeFields(engine::FieldTable<ComboCounter>& t) {
    t.Field("canvasGroup", &ComboCounter::canvasGroup)
        .Field("comboLbl", &ComboCounter::comboLbl)
        .Field("fadeCurve", &ComboCounter::fadeCurve);
}

ComboCounter::ComboCounter() : Component(engine::Phase::Update) {}

void ComboCounter::Construct(Scripts::Infrastructure::LevelEvents& levelEvents) {
    _levelEvents = &levelEvents;
}

void ComboCounter::Start() {
    if (_levelEvents == nullptr) {
        engine::Log::Error("ComboCounter on '" + GetGameObject().Path() + "' was not injected");
        return;
    }
    _levelEvents->OnGameStart().Subscribe(*this, [this] { _comboValue = 0; });
    _levelEvents->OnPlayerHit().Subscribe(*this, [this](const Scripts::Drone::HitData& hit) {
        if (hit.NumberOfKilled <= 0) return;
        // Two kills and then three more before the fade ends read "5 COMBO".
        _comboValue += hit.NumberOfKilled;
        if (comboLbl) comboLbl->SetText(std::to_string(_comboValue) + Suffix);
        _evaluateValue = 1.0f;
    });
}

void ComboCounter::Update() {
    if (_evaluateValue > 0.0f) {
        _evaluateValue -= DeltaTime() / Duration;
        // Read with the lowered value, also when it has just dropped below 0.
        if (canvasGroup) canvasGroup->SetAlpha(fadeCurve.Evaluate(_evaluateValue));
    } else {
        if (canvasGroup) canvasGroup->SetAlpha(0.0f);
        // Reached one frame after the timer runs out, because the frame that takes it to 0 or
        // below still uses the branch above.
        _comboValue = 0;
    }
}

}  // namespace Game::UI
