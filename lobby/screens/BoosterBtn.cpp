/*
 * Writes a number and toggles an icon on one button, skipping either part when its reference is
 * unset.
 */
#include "lobby/screens/BoosterBtn.h"

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void BoosterBtn::DescribeFields(engine::FieldTable<BoosterBtn>& t) {
    t.Field("rewardIcon", &BoosterBtn::rewardIcon)
        .Field("btn", &BoosterBtn::btn)
        .Field("number", &BoosterBtn::number)
        .Field("stringIncrement", &BoosterBtn::stringIncrement);
}

void BoosterBtn::FillNumber(int value) {
    // With "x" as stringIncrement, 3 reads "x3"; zero is written too, not hidden.
    if (number) number->SetText(stringIncrement + std::to_string(value));
}

void BoosterBtn::SetReward(bool state) {
    // Switches the icon's whole object; btn itself stays as it was.
    if (rewardIcon) rewardIcon->GetGameObject().SetActive(state);
}

}  // namespace Game::UI
