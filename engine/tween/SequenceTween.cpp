/*
 * Keeps tweens and callbacks in a list sorted by time and drives them from a single playhead.
 * Building calls go through Place and PlaceCallback, which check the input, extend the duration
 * and insert an entry; they are refused once the sequence has started, ended or been nested. While
 * playing, Apply turns progress into a time and moves the playhead forwards or backwards, and each
 * nested tween is sent to its own local time.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// The duration starts at zero and grows with each placement.
SequenceTween::SequenceTween() : TweenCore(0.0) {
    SetEase(Ease::Linear);
}

void SequenceTween::Append(std::shared_ptr<TweenCore> tween) {
    Place(Duration(), std::move(tween), "Append");
}

void SequenceTween::Join(std::shared_ptr<TweenCore> tween) {
    Place(lastPlacedAt, std::move(tween), "Join");
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    Place(at, std::move(tween), "Insert");
}

void SequenceTween::AppendInterval(double seconds) {
    CheckOpen("AppendInterval");
    // Written as a negation so that NaN is rejected too.
    if (!(seconds >= 0.0)) {
        throw std::invalid_argument("Sequence AppendInterval: " + std::to_string(seconds) +
                                    " is not a non-negative number of seconds");
    }
    // Must be read before the duration grows: on a 2 second sequence an interval of 0.5 sets this
    // to 2, so a following Join lands at the start of the interval and not at 2.5.
    lastPlacedAt = Duration();
    SetDuration(Duration() + seconds);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    PlaceCallback(Duration(), std::move(callback), "AppendCallback");
}

void SequenceTween::InsertCallback(double at, std::function<void()> callback) {
    PlaceCallback(at, std::move(callback), "InsertCallback");
}

std::size_t SequenceTween::KillMatching(const std::function<bool(const TweenTarget&)>& matches,
                                        bool complete) {
    if (!IsActive()) return 0;
    // When the sequence itself matches, the nested tweens are neither tested nor counted.
    if (const std::size_t own = TweenCore::KillMatching(matches, complete); own > 0) return own;
    std::size_t killed = 0;
    for (auto& entry : entries) {
        if (entry.tween) killed += entry.tween->KillMatching(matches, complete);
    }
    return killed;
}

void SequenceTween::Release() {
    TweenCore::Release();
    for (auto& entry : entries) {
        if (entry.tween) entry.tween->Release();
    }
    entries.clear();
}

void SequenceTween::Apply(int loopIndex, float progress) {
    // An ease may leave the range 0 to 1, so the time is clamped to the timeline.
    const double time = std::clamp(static_cast<double>(Eased(progress)) * Duration(), 0.0, Duration());
    if (loopIndex != currentLoop) {
        // Ends the loop in progress before the next one begins.
        if (GetLoopType() == LoopType::Yoyo) {
            // Even yoyo loops run forwards and odd ones backwards, so leaving loop 0 finishes at
            // the end and leaving loop 1 finishes at 0.
            if (currentLoop % 2 == 0) {
                PlayForwardTo(Duration());
            } else {
                PlayBackwardTo(0.0);
            }
        } else {
            PlayForwardTo(Duration());
            // A callback run just above may have ended the sequence, hence this test and the one
            // after the loop change.
            if (IsActive()) Rewind();
        }
        currentLoop = loopIndex;
    }
    if (!IsActive()) return;
    if (time >= playhead) {
        PlayForwardTo(time);
    } else {
        PlayBackwardTo(time);
    }
}

void SequenceTween::OnEnd(bool quietly) {
    for (auto& entry : entries) {
        if (entry.tween) entry.tween->EndWithSequence(quietly);
    }
}

void SequenceTween::Place(double at, std::shared_ptr<TweenCore> tween, std::string_view operation) {
    CheckOpen(operation);
    const std::string where = "Sequence " + std::string(operation);
    // All the checks come before the first change, so a rejected tween leaves the sequence as it
    // was.
    if (!tween) throw std::invalid_argument(where + ": the tween is empty");
    if (tween.get() == this) throw std::invalid_argument(where + ": a sequence cannot hold itself");
    if (tween->IsNested()) throw std::logic_error(where + ": the tween already belongs to a sequence");
    if (!tween->IsActive()) throw std::logic_error(where + ": the tween has already ended");
    if (tween->IsStarted()) throw std::logic_error(where + ": the tween has already started playing");
    if (tween->IsEndless()) throw std::invalid_argument(where + ": an endless tween has no end to sequence");
    if (!(at >= 0.0))
        throw std::invalid_argument(where + ": the time " + std::to_string(at) + " is negative");
    tween->MarkNested();
    lastPlacedAt = at;
    // Never shortens the timeline: at duration 2, a 1 second tween placed at 0.5 leaves 2, and a 3
    // second one makes it 3.5.
    SetDuration(std::max(Duration(), at + tween->TotalDuration()));
    AddEntry({at, std::move(tween), nullptr});
}

void SequenceTween::PlaceCallback(double at, std::function<void()> callback, std::string_view operation) {
    CheckOpen(operation);
    const std::string where = "Sequence " + std::string(operation);
    if (!callback) throw std::invalid_argument(where + ": the callback is empty");
    if (!(at >= 0.0))
        throw std::invalid_argument(where + ": the time " + std::to_string(at) + " is negative");
    lastPlacedAt = at;
    SetDuration(std::max(Duration(), at));
    AddEntry({at, nullptr, std::move(callback)});
}

// Kept in time order (ties in placement order): a tween placed later in time but earlier in code must
// not overwrite, or start from a value not yet set by, the ones before it on the timeline.
void SequenceTween::AddEntry(Entry entry) {
    // upper_bound finds the place after entries of equal time, which keeps ties in placement
    // order.
    const auto after = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                        [](double at, const Entry& placed) { return at < placed.at; });
    entries.insert(after, std::move(entry));
}

void SequenceTween::CheckOpen(std::string_view operation) const {
    const std::string where = "Sequence " + std::string(operation);
    if (!IsActive()) throw std::logic_error(where + ": the sequence has already ended");
    if (IsStarted()) throw std::logic_error(where + ": the sequence has already started playing");
    if (IsNested()) throw std::logic_error(where + ": the sequence already belongs to another sequence");
}

void SequenceTween::PlayForwardTo(double time) {
    const double from = playhead;
    playhead = time;
    // Activity is tested on every pass because a callback or a nested tween's setter can end the
    // sequence midway.
    for (std::size_t i = 0; i < entries.size() && IsActive(); ++i) {
        Entry& entry = entries[i];
        if (entry.callback) {
            // The old playhead is excluded and the new one included, so consecutive steps run a
            // callback once: going from 1 to 2 runs one at 2 but not one at 1.
            if (entry.at > from && entry.at <= time) entry.callback();
            continue;
        }
        TweenCore& tween = *entry.tween;
        if (!tween.IsActive() || time < entry.at) continue;
        const double total = tween.TotalDuration();
        const double local = std::min(time - entry.at, total);
        // Skips a tween that already stands at this time, but one not yet started must still be
        // sent to 0 to read its start value.
        if (tween.IsStarted() && local == tween.Elapsed()) continue;
        tween.GoTo(local);
        // The flag limits the notice to one per forward pass, and the tolerance absorbs rounding
        // in the subtraction of times.
        if (!entry.reachedEnd && local >= total - timeTolerance) {
            entry.reachedEnd = true;
            tween.NotifyNestedComplete();
        }
    }
}

void SequenceTween::PlayBackwardTo(double time) {
    const double from = playhead;
    playhead = time;
    // Goes from last to first so that, where tweens share a value, the earliest on the timeline
    // writes it last.
    for (std::size_t i = entries.size(); i-- > 0 && IsActive();) {
        Entry& entry = entries[i];
        if (entry.callback) {
            // Mirrors the forward rule: going from 2 back to 1 runs a callback at 1 but not one at
            // 2.
            if (entry.at >= time && entry.at < from) entry.callback();
            continue;
        }
        TweenCore& tween = *entry.tween;
        if (!tween.IsActive() || !tween.IsStarted()) continue;
        const double total = tween.TotalDuration();
        // A tween that begins after the new time is clamped to 0 and so returns to its start
        // value.
        const double local = std::clamp(time - entry.at, 0.0, total);
        if (local == tween.Elapsed()) continue;
        tween.GoTo(local);
        // Once moved back off its end, the tween can report completion again on the next forward
        // pass.
        if (local < total - timeTolerance) entry.reachedEnd = false;
    }
}

// Puts every nested tween back on its start value without running callbacks.
void SequenceTween::Rewind() {
    for (std::size_t i = entries.size(); i-- > 0 && IsActive();) {
        Entry& entry = entries[i];
        entry.reachedEnd = false;
        if (entry.tween && entry.tween->IsActive() && entry.tween->IsStarted()) entry.tween->GoTo(0.0);
    }
    // Below zero again, so that callbacks at 0 run in the next loop as well.
    playhead = -1.0;
}

}  // namespace engine
