/*
 * Steps tweens in two stages: Add puts them in a waiting list, and the next Update admits them,
 * advances the admitted list and then drops what has ended. Nothing is erased or inserted in the
 * admitted list while it is being stepped, so callbacks can create and kill tweens freely. A tween
 * taken over by a sequence is skipped and dropped here without being released.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/CallbackFailure.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

class UpdatingFlag {
public:
    // Clears the flag by scope, so an exception leaving Update does not make the next call look
    // like a nested one.
    explicit UpdatingFlag(bool& flag) : flag(flag) { flag = true; }
    UpdatingFlag(const UpdatingFlag&) = delete;
    UpdatingFlag& operator=(const UpdatingFlag&) = delete;
    ~UpdatingFlag() { flag = false; }

private:
    bool& flag;
};

bool HasEnded(const std::shared_ptr<TweenCore>& tween) {
    return !tween->IsActive() || tween->IsNested();
}

}  // namespace

TweenRunner::TweenRunner(std::function<std::uint64_t()> currentFrame)
    : currentFrame(std::move(currentFrame)) {}

TweenRunner::~TweenRunner() {
    for (auto* list : {&tweens, &added}) {
        for (const auto& entry : *list) {
            // Ending it is left to its sequence.
            if (entry.tween->IsNested()) continue;
            entry.tween->KillWithoutCallbacks();
            entry.tween->Release();
        }
    }
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) throw std::invalid_argument("TweenRunner::Add: the tween is empty");
    added.push_back({std::move(tween), CurrentFrame()});
}

void TweenRunner::Update(double scaledDelta, double unscaledDelta) {
    if (updating) throw std::logic_error("TweenRunner::Update: called from inside a tween callback");
    UpdatingFlag flag(updating);
    // Counted before the frame is read. Without a frame source, a tween added after update 3 is
    // stamped 3 and gets the full delta in update 4.
    ++updates;
    const std::uint64_t frame = CurrentFrame();
    AdmitAdded();
    // Tweens made by callbacks wait in `added`, so this pass sees a fixed list.
    for (std::size_t i = 0; i < tweens.size(); ++i) Step(tweens[i], frame, scaledDelta, unscaledDelta);
    DropEnded();
}

std::size_t TweenRunner::KillByTarget(const void* key, bool complete) {
    if (key == nullptr) return 0;
    return KillMatching([key](const TweenTarget& target) { return target.Key() == key; }, complete);
}

std::size_t TweenRunner::KillMatching(const std::function<bool(const TweenTarget&)>& matches, bool complete) {
    std::size_t killed = 0;
    for (auto* list : {&tweens, &added}) {
        // Callbacks of completed tweens may add tweens, so the list is walked by index.
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Copies the pointer, since a callback that adds a tween may reallocate the list and
            // would leave a reference dangling.
            const auto tween = (*list)[i].tween;
            if (!tween->IsNested()) killed += tween->KillMatching(matches, complete);
        }
    }
    return killed;
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t count = 0;
    for (const auto* list : {&tweens, &added}) {
        // Paused tweens count, and a sequence counts as one whatever it holds.
        count += static_cast<std::size_t>(std::count_if(
            list->begin(), list->end(), [](const Entry& entry) { return !HasEnded(entry.tween); }));
    }
    return count;
}

std::uint64_t TweenRunner::CurrentFrame() const {
    return currentFrame ? currentFrame() : updates;
}

// Moves waiting tweens over in the order they were added. One killed while waiting is released
// without being stepped.
void TweenRunner::AdmitAdded() {
    DropEnded();
    for (auto& entry : added) {
        if (HasEnded(entry.tween)) {
            if (!entry.tween->IsNested()) entry.tween->Release();
        } else {
            tweens.push_back(std::move(entry));
        }
    }
    added.clear();
}

void TweenRunner::Step(Entry& entry, std::uint64_t frame, double scaledDelta, double unscaledDelta) {
    TweenCore& tween = *entry.tween;
    // An earlier callback in this pass may have put the tween into a sequence, which now drives
    // it.
    if (tween.IsNested()) return;
    // The time of its own frame had passed before the tween was made.
    const bool bornThisFrame = entry.bornInFrame == frame;
    try {
        const double delta = tween.GetTimeKind() == TimeKind::Scaled ? scaledDelta : unscaledDelta;
        // A delta of 0 still goes through Advance, so a tween without delay captures and shows its
        // start value in its own frame.
        tween.Advance(bornThisFrame ? 0.0 : delta);
    } catch (...) {
        // One faulty callback must not stop the other tweens or the frame.
        ReportCallbackFailure(tween.Owner(), "tween callback", "the tween was killed");
        // Does nothing if the tween had already ended when its callback threw.
        tween.KillWithoutCallbacks();
    }
}

// Keeps the remaining tweens in order. Release clears the callbacks, so a tween whose own callback
// captured its handle can be freed.
void TweenRunner::DropEnded() {
    std::erase_if(tweens, [](const Entry& entry) {
        if (!HasEnded(entry.tween)) return false;
        // A nested tween belongs to its sequence, which releases it.
        if (!entry.tween->IsNested()) entry.tween->Release();
        return true;
    });
}

}  // namespace engine
