#pragma once

// A tween that kicks a vector towards start + punch and lets it oscillate back with a decaying
// swing, ending exactly on the start value (a punch of scale, position ...).

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class PunchTween final : public TweenCore {
public:
    // vibrato: swings over the duration; elasticity in [0, 1]: how far a swing passes back beyond
    // the start (0 never, 1 as far as it went out).
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               double duration, int vibrato, float elasticity);

    void Release() override;

private:
    void Start() override;
    void Apply(int loopIndex, float progress) override;

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 punch;
    Vector3 startValue;
    int vibrato;
    float elasticity;
};

}  // namespace engine
