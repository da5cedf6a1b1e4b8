#pragma once

// A timeline of tweens and callbacks placed at times; it plays them as one tween (with its own
// delay, loops and ease, linear by default). Nested tweens capture their start values when the
// playhead first reaches them, so a tween appended after another starts where that one ended.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTween final : public TweenCore {
public:
    SequenceTween();

    void Append(std::shared_ptr<TweenCore> tween);
    // At the start time of the last tween or callback placed.
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    std::size_t KillMatching(const std::function<bool(const TweenTarget&)>& matches, bool complete) override;
    void Release() override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool reachedEnd = false;
    };

    void Start() override {}
    void Apply(int loopIndex, float progress) override;
    void OnEnd(bool quietly) override;
    void Place(double at, std::shared_ptr<TweenCore> tween, std::string_view operation);
    void PlaceCallback(double at, std::function<void()> callback, std::string_view operation);
    void AddEntry(Entry entry);
    void CheckOpen(std::string_view operation) const;
    void PlayForwardTo(double time);
    void PlayBackwardTo(double time);
    void Rewind();

    std::vector<Entry> entries;  // by start time
    double lastPlacedAt = 0.0;
    double playhead = -1.0;  // before the start, so callbacks at 0 run on the first step
    int currentLoop = 0;
};

}  // namespace engine
