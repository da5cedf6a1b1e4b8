/*
 * Keeps a money label in step with the saved sum. Start looks up references that were left out and
 * subscribes to two events that both lead to UpdateMoneyView: the screen's opening writes the sum
 * directly, and a money change starts a tween. _currentMoney holds the last settled sum, from
 * which the next count starts.
 */
#include "lobby/screens/MoneyPanel.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/screens/UIScreen.h"

namespace Game::UI {

void MoneyPanel::DescribeFields(engine::FieldTable<MoneyPanel>& t) {
    t.Field("_parentScreen", &MoneyPanel::_parentScreen).Field("moneyLabel", &MoneyPanel::moneyLabel);
}

void MoneyPanel::Construct(Scripts::Infrastructure::IPlayerDataController& dataController) {
    _dataController = &dataController;
}

std::string MoneyPanel::FormatWhole(double value) {
    return std::to_string(static_cast<std::int64_t>(std::llround(value)));
}

void MoneyPanel::Start() {
    if (_dataController == nullptr) {
        throw std::logic_error("MoneyPanel on '" + GetGameObject().Path() + "' was not injected");
    }
    if (!_parentScreen) _parentScreen = GetComponentInParent<UIScreen>(true);
    if (!moneyLabel) moneyLabel = GetComponentInChildren<engine::Text>(true);
    if (_parentScreen) _parentScreen->OnScreenOpenStart().Subscribe(*this, [this] { UpdateMoneyView(true); });
    _dataController->OnMoneyChange().Subscribe(*this, [this] { UpdateMoneyView(false); });
}

void MoneyPanel::UpdateMoneyView(bool isImmidiatly) {
    const int money = _dataController->Data().Money;
    if (isImmidiatly) {
        Show(std::to_string(money));
        _currentMoney = money;
        return;
    }
    // _currentMoney is written only when a count completes, so a change halfway through a count
    // from 100 to 200 starts again from 100, now towards the newest sum.
    _tween.Kill();
    // The tween drives the share of the way; the sum itself is worked out in double, as a float cannot
    // hold every sum of the 32-bit range.
    const double from = _currentMoney;
    const double to = money;
    _tween = engine::Tween::Value(0.0f, 1.0f, CountSeconds, [this, from, to](float share) {
                 // Going from 100 to 200, a share of 0.256 gives 125.6, shown as "126".
                 Show(FormatWhole(from + (to - from) * share));
             }).OnComplete([this] {
        // Read afresh from the record, so the final text is the stored integer and not a rounded
        // step.
        const int settled = _dataController->Data().Money;
        Show(std::to_string(settled));
        _currentMoney = settled;
    });
}

void MoneyPanel::Show(const std::string& text) {
    if (moneyLabel) moneyLabel->SetText(text);
}

}  // namespace Game::UI
