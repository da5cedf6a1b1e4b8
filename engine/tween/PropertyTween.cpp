/*
 * Moves one value from a start read through the getter to an end worked out once in Start. Apply
 * then derives the ends of the current loop from those two and passes a blend of them to the
 * setter.
 */
#include "engine/tween/PropertyTween.h"

#include <utility>

namespace engine {

template <TweenValue T>
PropertyTween<T>::PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                                double duration)
    : TweenCore(duration), getter(std::move(getter)), setter(std::move(setter)), endValue(endValue) {}

template <TweenValue T>
void PropertyTween<T>::Release() {
    TweenCore::Release();
    // Frees whatever the two functions captured; neither Start nor Apply may run after this.
    getter = nullptr;
    setter = nullptr;
}

template <TweenValue T>
void PropertyTween<T>::Start() {
    startValue = getter();
    resolvedEnd = IsRelative() ? tween_value::Offset(startValue, endValue) : endValue;
}

template <TweenValue T>
void PropertyTween<T>::Apply(int loopIndex, float progress) {
    const bool incremental = GetLoopType() == LoopType::Incremental;
    const T from = incremental ? tween_value::Repeat(startValue, resolvedEnd, loopIndex) : startValue;
    // The end of loop n and the start of loop n + 1 use the same repeat count, so incremental
    // loops join without a jump.
    const T to = incremental ? tween_value::Repeat(startValue, resolvedEnd, loopIndex + 1) : resolvedEnd;
    const float eased = Eased(progress);
    // The ends are set exactly: a lerp at 1 can miss the end value by rounding.
    if (eased == 0.0f) {
        setter(from);
    } else if (eased == 1.0f) {
        setter(to);
    } else {
        setter(tween_value::Interpolate(from, to, eased));
    }
}

// The member bodies exist only here, so a new value type needs a line here and one in the header.
template class PropertyTween<float>;
template class PropertyTween<Vector2>;
template class PropertyTween<Vector3>;
template class PropertyTween<Quaternion>;
template class PropertyTween<Color>;

}  // namespace engine
