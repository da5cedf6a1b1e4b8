#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Disposable.h"

namespace engine {

enum class TimeKind { Scaled, Unscaled };

// Runs actions once their clock (scaled or unscaled game time) has advanced by a delay.
// An action never runs in the frame that scheduled it, so a zero delay runs at a later Advance.
class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Due at Now(kind) + delaySeconds (negative delays count as zero); disposing the handle cancels.
    DisposablePtr Schedule(TimeKind kind, double delaySeconds, std::function<void()> action);

    // Optional, at the start of a frame: sets the clocks and the frame so that work scheduled
    // before Advance counts from this frame's time and waits for the next frame.
    void BeginFrame(double scaledNow, double unscaledNow, std::uint64_t frame);

    // Runs the due actions of earlier frames in due order, ties in scheduling order. Actions
    // scheduled meanwhile wait for a later Advance. An exception from an action propagates; the
    // remaining due actions run at the next Advance.
    void Advance(double scaledNow, double unscaledNow, std::uint64_t frame);

    double Now(TimeKind kind) const;
    std::uint64_t Frame() const { return frame; }
    std::size_t PendingCount() const;

private:
    struct Item;
    struct Bookkeeping;
    struct QueueEntry {
        double due;
        std::uint64_t sequence;
        std::shared_ptr<Item> item;
    };

    std::vector<QueueEntry>& QueueOf(TimeKind kind);
    void AdmitItemsOfEarlierFrames();
    void DropCancelledEntries();
    bool PopCancelledTop(std::vector<QueueEntry>& queue);
    void RunNextDueItem(std::vector<QueueEntry>& queue);

    std::vector<QueueEntry> scaledQueue;  // binary heaps by (due, sequence)
    std::vector<QueueEntry> unscaledQueue;
    std::vector<QueueEntry> notYetEligible;  // scheduled in the current frame, in order
    std::shared_ptr<Bookkeeping> bookkeeping;
    double scaledNow = 0.0;
    double unscaledNow = 0.0;
    std::uint64_t frame = 0;
    std::uint64_t nextSequence = 0;
    bool advancing = false;
};

// The running world's scheduler (an engine service, one per thread); null when no world runs.
Scheduler* CurrentScheduler();

// The current scheduler, or an error naming the caller when no world runs.
Scheduler& RequireCurrentScheduler(std::string_view caller);

// Makes a scheduler current for its lifetime; scopes nest and restore the previous one.
class CurrentSchedulerScope {
public:
    explicit CurrentSchedulerScope(Scheduler& scheduler);
    CurrentSchedulerScope(const CurrentSchedulerScope&) = delete;
    CurrentSchedulerScope& operator=(const CurrentSchedulerScope&) = delete;
    ~CurrentSchedulerScope();

private:
    Scheduler* previous;
};

}  // namespace engine
