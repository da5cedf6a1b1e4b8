#pragma once

// A money label on any screen: it shows the saved money at once when its screen opens and counts to
// the new sum over a second when the money changes. The count runs in double precision and ends on
// the exact sum, so the largest sums read right.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/data/IPlayerDataController.h"

namespace engine {
class Text;
}  // namespace engine

namespace Game::UI {

class UIScreen;

class MoneyPanel final : public engine::Component {
public:
    static constexpr float CountSeconds = 1.0f;

    static void DescribeFields(engine::FieldTable<MoneyPanel>& t);

    void Construct(Scripts::Infrastructure::IPlayerDataController& dataController);

    // At once (the plain integer), or counting from the last settled sum.
    void UpdateMoneyView(bool isImmidiatly);

    // A whole number, rounded half away from zero, without separators.
    static std::string FormatWhole(double value);

    // Authored with the content; when left out, the screen above and the text below are taken.
    engine::Ref<UIScreen> _parentScreen;
    engine::Ref<engine::Text> moneyLabel;

    int CurrentMoney() const { return _currentMoney; }

protected:
    void Start() override;

private:
    void Show(const std::string& text);

    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    int _currentMoney = 0;
    engine::TweenHandle _tween;
};

}  // namespace Game::UI
