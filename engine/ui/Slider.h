#pragma once

// A value between a minimum and a maximum, set by code or by pressing and dragging along the slider's
// rectangle from left (minimum) to right (maximum). The value is always clamped to the range (and
// rounded when whole numbers are asked for); OnValueChanged is raised only when it really changes.

#include "engine/fields/FieldTableFwd.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    static void DescribeFields(FieldTable<Slider>& table);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Changing the range clamps the value again, notifying when that changes it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue) { value = Constrain(newValue); }
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    UIEvent<float>& OnValueChanged() { return onValueChanged; }
    const UIEvent<float>& OnValueChanged() const { return onValueChanged; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Constrain(float candidate) const;
    void SetFromPointer(const PointerEventData& data);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    UIEvent<float> onValueChanged;
};

}  // namespace engine
