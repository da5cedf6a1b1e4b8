#pragma once

// A tween that drives one value through a getter and a setter, from the value the getter reports
// when the tween starts to an end value (or by an offset, when relative).

#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <TweenValue T>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration);

    void Release() override;

private:
    void Start() override;
    void Apply(int loopIndex, float progress) override;

    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue;
    T startValue{};
    T resolvedEnd{};
};

extern template class PropertyTween<float>;
extern template class PropertyTween<Vector2>;
extern template class PropertyTween<Vector3>;
extern template class PropertyTween<Quaternion>;
extern template class PropertyTween<Color>;

}  // namespace engine
