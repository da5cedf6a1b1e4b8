#pragma once

// A handle on a sequence: tweens and callbacks on one timeline, built before it first plays.
//   Sequence s = Tween::NewSequence();
//   s.Append(fadeIn).Join(moveUp).AppendInterval(0.5f).AppendCallback([] { ... });

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTween> sequence);

    // Places the tween at the current end; the sequence then plays it (not the runner).
    Sequence& Append(const TweenHandle& tween);
    // Places the tween at the start of the last tween, interval or callback placed.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    SequenceTween& RequireSequence(const char* operation) const;

    std::shared_ptr<SequenceTween> sequence;
};

}  // namespace engine
