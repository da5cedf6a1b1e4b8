/*
 * Keeps a number within a range and maps pointer positions onto it. Pointer input becomes a
 * fraction of the rectangle's width, then a value, and ends in SetValue, which constrains it and
 * raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Passing the current value back through SetValue fits it to the new range: with a value of 0.2, a
// new minimum of 0.5 moves it to 0.5 and notifies.
void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    SetValue(value);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float constrained = Constrain(newValue);
    if (constrained == value) return;
    // Stored before the event is raised, so a listener that reads the slider sees the new value.
    value = constrained;
    onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(minValue, maxValue, normalized));
}

float Slider::Constrain(float candidate) const {
    // The bounds are sorted because std::clamp needs the lower one first; a minimum above the
    // maximum is therefore accepted.
    const float clamped = std::clamp(candidate, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::OnPointerDown(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!AcceptsPointer()) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const auto local = rect->ScreenToLocal(data.position);
    if (!local) return;
    const Rect bounds = rect->GetRect();
    if (bounds.width == 0.0f) return;
    // Local x is relative to the pivot, so the left edge is subtracted first. With a width of 200
    // and a left edge of -100, x = 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    SetNormalizedValue((local->x - bounds.x) / bounds.width);
}

void Slider::DescribeFields(FieldTable<Slider>& table) {
    table.Inherit<Selectable>()
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify);
}

}  // namespace engine
