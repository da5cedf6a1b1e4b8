#pragma once

// A tween that turns a rotation towards Euler angles (degrees), read as its RotateMode says.

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class RotationTween final : public TweenCore {
public:
    RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  Vector3 endEuler, double duration, RotateMode mode);

    void Release() override;

private:
    void Start() override;
    void Apply(int loopIndex, float progress) override;
    Quaternion RotationAt(float turns) const;

    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    Vector3 endEuler;
    RotateMode mode;
    Quaternion startRotation;
    Quaternion endRotation;
    Vector3 startEuler;
    Vector3 resolvedEndEuler;
};

}  // namespace engine
