#pragma once

// Plays a world's tweens: the frame loop calls Update once per frame (after the due routines and
// delays), and each tween advances by the delta of its clock, scaled or unscaled. Tweens run in
// creation order. A tween's time counts from the frame it was made in: its first update in that
// frame shows the start value; one made during an update first plays in the next update.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenCore;
class TweenTarget;

class TweenRunner {
public:
    // currentFrame tells which frame runs now (the world clock's counter); without it each Update
    // is a frame, and a tween made between two updates belongs to the frame of the earlier one.
    explicit TweenRunner(std::function<std::uint64_t()> currentFrame = {});
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    // Tweens still running end without callbacks: their targets are being torn down too.
    ~TweenRunner();

    void Add(std::shared_ptr<TweenCore> tween);
    void Update(double scaledDelta, double unscaledDelta);

    // Kills every tween (nested ones included) whose target has this key; returns how many.
    std::size_t KillByTarget(const void* key, bool complete = false);
    // Kills every tween (nested ones included) whose target matches; returns how many.
    std::size_t KillMatching(const std::function<bool(const TweenTarget&)>& matches, bool complete = false);
    // Tweens that the runner itself plays and that are still active.
    std::size_t ActiveCount() const;

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween;
        std::uint64_t bornInFrame;
    };

    std::uint64_t CurrentFrame() const;
    void AdmitAdded();
    void Step(Entry& entry, std::uint64_t frame, double scaledDelta, double unscaledDelta);
    void DropEnded();

    std::function<std::uint64_t()> currentFrame;
    std::vector<Entry> tweens;
    std::vector<Entry> added;
    std::uint64_t updates = 0;
    bool updating = false;
};

}  // namespace engine
