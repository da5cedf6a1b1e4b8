#pragma once

// The kill combo over the battle view: the kills of the running combo followed by " COMBO", shown after
// each kill and faded out over two seconds; a kill within that time continues the combo.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "foundation/events/LevelEvents.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Game::UI {

class ComboCounter final : public engine::Component {
public:
    // Seconds from the last kill until the label has faded.
    static constexpr float Duration = 2.0f;
    static constexpr const char* Suffix = " COMBO";

    static void DescribeFields(engine::FieldTable<ComboCounter>& t);

    ComboCounter();

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents);

    // Authored with the content: the label's group, the label, and the alpha by fade time left (1..0).
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> comboLbl;
    engine::AnimationCurve fadeCurve;

    int ComboValue() const { return _comboValue; }
    float EvaluateValue() const { return _evaluateValue; }

protected:
    void Start() override;
    void Update() override;

private:
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    int _comboValue = 0;
    float _evaluateValue = 0.0f;
};

}  // namespace Game::UI
