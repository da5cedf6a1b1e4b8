/*
 * Turns the clock into a needle angle on each update, and the angle into a coefficient and a label
 * text. Button clicks are passed on as the component's own command. Construct must come before the
 * first Update, which uses the clock unchecked.
 */
#include "battle-ui/screens/RewardBtn.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/fields/FieldTable.h"
#include "engine/platform/IApplication.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::UI {

RewardBtn::RewardBtn() : Component(engine::Phase::Update) {}

void RewardBtn::DescribeFields(engine::FieldTable<RewardBtn>& t) {
    t.Field("data", &RewardBtn::data)
        .Field("curve", &RewardBtn::curve)
        .Field("arrow", &RewardBtn::arrow)
        .Field("period", &RewardBtn::period)
        .Field("rewardLbl", &RewardBtn::rewardLbl)
        .Field("rewardBtn", &RewardBtn::rewardBtn);
}

void RewardBtn::Construct(engine::Time& time, engine::IApplication& application) {
    _time = &time;
    _application = &application;
}

void RewardBtn::Awake() {
    if (engine::Button* button = rewardBtn.Get()) {
        button->OnClick().AddListener(*this, [this] { _onClick.Execute(); });
    }
}

bool RewardBtn::CheckInternetConnection() const {
    return _application != nullptr && _application->IsInternetReachable();
}

void RewardBtn::SetInteractable(bool value) {
    _interactable = value;
    // _interactable keeps the request as given, while the button also needs the connection, so the
    // two can differ. The connection is looked up only during this call.
    if (engine::Button* button = rewardBtn.Get()) button->SetInteractable(value && CheckInternetConnection());
}

void RewardBtn::Update() {
    const float u = NeedlePhase(_time->TimeSinceStart(), period);
    // The curve's 0 to 1 spans a half circle: a value of 0.25 gives 45 degrees.
    ApplyAngle(curve.Evaluate(u) * 180.0f);
}

void RewardBtn::ApplyAngle(float needleAngle) {
    angle = needleAngle;
    if (engine::RectTransform* needle = arrow.Get())
        needle->SetLocalEulerAngles({0.0f, 0.0f, 180.0f - angle});
    const CoefficientPair* pair = CoefficientAt(data, angle);
    // Outside all sectors the last coefficient and label stay as they were.
    if (pair == nullptr) return;
    coefficient = pair->coefficient;
    if (engine::Text* label = rewardLbl.Get())
        label->SetText(std::to_string(RewardAmount(defaultReward, coefficient)));
}

}  // namespace Game::UI
