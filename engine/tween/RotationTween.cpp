/*
 * Turns a rotation from the one read at the start, by a path that the mode selects. Start prepares
 * the ends as both quaternions and Euler angles, and RotationAt uses the pair its mode needs.
 */
#include "engine/tween/RotationTween.h"

#include <utility>

namespace engine {

RotationTween::RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                             Vector3 endEuler, double duration, RotateMode mode)
    : TweenCore(duration),
      getter(std::move(getter)),
      setter(std::move(setter)),
      endEuler(endEuler),
      mode(mode) {}

void RotationTween::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

void RotationTween::Start() {
    startRotation = getter();
    startEuler = startRotation.EulerAngles();
    // A relative end adds angles axis by axis here, while the quaternion below composes the turn
    // after the start rotation.
    resolvedEndEuler = IsRelative() ? startEuler + endEuler : endEuler;
    endRotation = IsRelative() ? startRotation * Quaternion::Euler(endEuler) : Quaternion::Euler(endEuler);
}

void RotationTween::Apply(int loopIndex, float progress) {
    const float eased = Eased(progress);
    const float loopsDone = GetLoopType() == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    setter(RotationAt(loopsDone + eased));
}

// turns counts whole loops plus the eased progress of the current one.
Quaternion RotationTween::RotationAt(float turns) const {
    switch (mode) {
        case RotateMode::ShortestPath: {
            // The turn is taken relative to the start so that only its angle needs scaling: 90
            // degrees at 1.5 turns gives 135.
            const Quaternion step = Quaternion::Inverse(startRotation) * endRotation;
            float degrees = 0.0f;
            Vector3 axis;
            step.ToAngleAxis(degrees, axis);
            return startRotation * Quaternion::AngleAxis(degrees * turns, axis);
        }
        case RotateMode::EulerBeyond360:
            return Quaternion::Euler(startEuler + (resolvedEndEuler - startEuler) * turns);
        case RotateMode::AddLocal:
            // Uses the raw angles, so being relative changes nothing: (0, 360, 0) at 0.25 turns is
            // 90 degrees about y.
            return startRotation * Quaternion::Euler(endEuler * turns);
    }
    return startRotation;
}

}  // namespace engine
