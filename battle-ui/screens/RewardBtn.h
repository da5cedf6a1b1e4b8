#pragma once

// The win screen's multiplier button: a needle swings over sectors of coefficients, the label shows the
// plain reward times the coefficient under it, and a press asks for a rewarded ad. It is interactable
// only when asked to be and the internet is reachable.

#include <vector>

#include "battle-ui/screens/WinRewardRules.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/platform/IApplication.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Game::UI {

class RewardBtn final : public engine::Component {
public:
    RewardBtn();
    static void DescribeFields(engine::FieldTable<RewardBtn>& t);

    void Construct(engine::Time& time, engine::IApplication& application);

    // Raised by the button's click.
    const engine::IObservable<engine::Unit>& OnClick() const { return _onClick; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool CheckInternetConnection() const;

    // Sets the needle for `angle` degrees and, when a sector holds it, the coefficient and the label.
    void ApplyAngle(float needleAngle);

    std::vector<CoefficientPair> data;
    engine::AnimationCurve curve;
    engine::Ref<engine::RectTransform> arrow;
    float period = 2.0f;
    engine::Ref<engine::Text> rewardLbl;
    engine::Ref<engine::Button> rewardBtn;
    // Written by the win screen.
    int defaultReward = 0;
    int coefficient = 1;
    float angle = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Time* _time = nullptr;
    engine::IApplication* _application = nullptr;
    engine::ReactiveCommand<> _onClick;
    bool _interactable = true;
};

}  // namespace Game::UI
