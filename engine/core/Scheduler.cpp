/*
 * Holds delayed actions in two min-heaps, one per clock, and runs them from inside Advance. A new
 * item first sits in notYetEligible; Advance moves it to its clock's heap once the frame number
 * has passed the one it was scheduled in, then runs whatever is due. Cancelling only marks an item
 * finished: its entry is dropped later, at the top of a heap, while waiting, or in a bulk sweep.
 * The counters in Bookkeeping must follow each of these steps. A thread-local pointer names the
 * current scheduler.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

// Clock sums of frame steps drift by rounding; this keeps an exact delay from slipping a frame.
constexpr double dueTolerance = 1e-9;
constexpr std::size_t cancelledEntriesBeforeCompaction = 256;

thread_local Scheduler* currentScheduler = nullptr;

class AdvancingFlag {
public:
    explicit AdvancingFlag(bool& flag) : flag(flag) { flag = true; }
    AdvancingFlag(const AdvancingFlag&) = delete;
    AdvancingFlag& operator=(const AdvancingFlag&) = delete;
    ~AdvancingFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace

// Shared by the scheduler and its items, so an item needs no pointer back to a scheduler it may
// outlive.
struct Scheduler::Bookkeeping {
    std::size_t pending = 0;
    std::size_t cancelledInQueues = 0;
};

struct Scheduler::Item final : IDisposable {
    std::function<void()> action;
    std::shared_ptr<Bookkeeping> bookkeeping;
    TimeKind kind = TimeKind::Scaled;
    std::uint64_t frame = 0;
    bool finished = false;

    void Dispose() override {
        if (finished) return;
        // Set before the action is released: destroying its captures may dispose this handle
        // again, which must not count twice.
        finished = true;
        action = nullptr;
        --bookkeeping->pending;
        ++bookkeeping->cancelledInQueues;
    }

    bool IsDisposed() const override { return finished; }

    // Finished before the action runs, so disposing the handle from inside it is a no-op.
    std::function<void()> TakeForRun() {
        finished = true;
        --bookkeeping->pending;
        auto taken = std::move(action);
        action = nullptr;
        return taken;
    }
};

namespace {

template <class Entry>
bool RunsLater(const Entry& a, const Entry& b) {
    // The standard heap functions keep the largest element in front, so comparing by "later" puts
    // the earliest due entry there, and among equals the first scheduled.
    return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
}

}  // namespace

Scheduler::Scheduler() : bookkeeping(std::make_shared<Bookkeeping>()) {}

Scheduler::~Scheduler() {
    // Handles may outlive the scheduler; they then report themselves disposed.
    for (auto* queue : {&scaledQueue, &unscaledQueue, &notYetEligible}) {
        for (const auto& entry : *queue) {
            if (!entry.item->finished) entry.item->Dispose();
        }
    }
}

DisposablePtr Scheduler::Schedule(TimeKind kind, double delaySeconds, std::function<void()> action) {
    // Without this check std::max(0.0, NaN) would return 0 and the action would run as if it had
    // no delay.
    if (std::isnan(delaySeconds))
        throw std::invalid_argument("Scheduler::Schedule: the delay is not a number");
    if (!action) throw std::invalid_argument("Scheduler::Schedule: the action is empty");
    auto item = std::make_shared<Item>();
    item->action = std::move(action);
    item->bookkeeping = bookkeeping;
    item->kind = kind;
    item->frame = frame;
    ++bookkeeping->pending;
    notYetEligible.push_back({Now(kind) + std::max(0.0, delaySeconds), nextSequence++, item});
    return item;
}

void Scheduler::BeginFrame(double scaledNowValue, double unscaledNowValue, std::uint64_t frameValue) {
    if (advancing) throw std::logic_error("Scheduler::BeginFrame: called from inside a scheduled action");
    scaledNow = scaledNowValue;
    unscaledNow = unscaledNowValue;
    frame = frameValue;
}

void Scheduler::Advance(double scaledNowValue, double unscaledNowValue, std::uint64_t frameValue) {
    if (advancing) throw std::logic_error("Scheduler::Advance: called from inside a scheduled action");
    // Cleared on unwinding too, so an action that throws does not lock out the next Advance.
    AdvancingFlag flag(advancing);
    scaledNow = scaledNowValue;
    unscaledNow = unscaledNowValue;
    frame = frameValue;
    DropCancelledEntries();
    AdmitItemsOfEarlierFrames();
    // The tops are examined afresh after each action, since it may cancel others. What it
    // schedules goes to notYetEligible, so an action that reschedules itself cannot keep this loop
    // going.
    while (true) {
        while (PopCancelledTop(scaledQueue)) {
        }
        while (PopCancelledTop(unscaledQueue)) {
        }
        const bool scaledDue = !scaledQueue.empty() && scaledQueue.front().due <= scaledNow + dueTolerance;
        const bool unscaledDue =
            !unscaledQueue.empty() && unscaledQueue.front().due <= unscaledNow + dueTolerance;
        if (!scaledDue && !unscaledDue) return;
        if (scaledDue && unscaledDue) {
            // Across clocks, the one that became due longest ago goes first.
            const double scaledLateness = scaledNow - scaledQueue.front().due;
            const double unscaledLateness = unscaledNow - unscaledQueue.front().due;
            // With scaled time 5.0 and an entry due at 4.9, against unscaled time 9.0 and an entry
            // due at 8.7, the lateness is 0.1 to 0.3, so the unscaled entry runs first.
            const bool scaledFirst = scaledLateness > unscaledLateness ||
                                     (scaledLateness == unscaledLateness &&
                                      scaledQueue.front().sequence < unscaledQueue.front().sequence);
            RunNextDueItem(scaledFirst ? scaledQueue : unscaledQueue);
        } else {
            RunNextDueItem(scaledDue ? scaledQueue : unscaledQueue);
        }
    }
}

double Scheduler::Now(TimeKind kind) const {
    return kind == TimeKind::Scaled ? scaledNow : unscaledNow;
}

std::size_t Scheduler::PendingCount() const {
    return bookkeeping->pending;
}

std::vector<Scheduler::QueueEntry>& Scheduler::QueueOf(TimeKind kind) {
    return kind == TimeKind::Scaled ? scaledQueue : unscaledQueue;
}

void Scheduler::AdmitItemsOfEarlierFrames() {
    std::vector<QueueEntry> stillWaiting;
    for (auto& entry : notYetEligible) {
        if (entry.item->finished) {
            --bookkeeping->cancelledInQueues;
        } else if (entry.item->frame < frame) {
            // An item scheduled in frame 5 gets here when Advance is given frame 6; another
            // Advance with frame 5 leaves it waiting.
            auto& queue = QueueOf(entry.item->kind);
            queue.push_back(std::move(entry));
            std::push_heap(queue.begin(), queue.end(), RunsLater<QueueEntry>);
        } else {
            stillWaiting.push_back(std::move(entry));
        }
    }
    notYetEligible.swap(stillWaiting);
}

void Scheduler::DropCancelledEntries() {
    const std::size_t cancelled = bookkeeping->cancelledInQueues;
    const std::size_t total = scaledQueue.size() + unscaledQueue.size() + notYetEligible.size();
    // Sweeps only when at least 256 entries are cancelled and they make up half or more of the
    // total: 300 of 500 are swept, 300 of 700 are left.
    if (cancelled < cancelledEntriesBeforeCompaction || cancelled * 2 < total) return;
    const auto isFinished = [](const QueueEntry& entry) { return entry.item->finished; };
    for (auto* queue : {&scaledQueue, &unscaledQueue, &notYetEligible}) std::erase_if(*queue, isFinished);
    // Erasing from the middle breaks the heap order, so both heaps are rebuilt; notYetEligible is
    // a plain list and needs no repair.
    std::make_heap(scaledQueue.begin(), scaledQueue.end(), RunsLater<QueueEntry>);
    std::make_heap(unscaledQueue.begin(), unscaledQueue.end(), RunsLater<QueueEntry>);
    bookkeeping->cancelledInQueues = 0;
}

bool Scheduler::PopCancelledTop(std::vector<QueueEntry>& queue) {
    if (queue.empty() || !queue.front().item->finished) return false;
    std::pop_heap(queue.begin(), queue.end(), RunsLater<QueueEntry>);
    queue.pop_back();
    --bookkeeping->cancelledInQueues;
    return true;
}

void Scheduler::RunNextDueItem(std::vector<QueueEntry>& queue) {
    std::pop_heap(queue.begin(), queue.end(), RunsLater<QueueEntry>);
    const auto item = std::move(queue.back().item);
    queue.pop_back();
    // The entry is off the heap and the item finished before the call, so an action that throws is
    // not run again.
    const auto action = item->TakeForRun();
    action();
}

Scheduler* CurrentScheduler() {
    return currentScheduler;
}

Scheduler& RequireCurrentScheduler(std::string_view caller) {
    if (currentScheduler == nullptr) {
        throw std::logic_error(std::string(caller) +
                               ": no current scheduler; run inside a world or open a CurrentSchedulerScope");
    }
    return *currentScheduler;
}

// Scopes on one thread must end in the reverse order of their start, or the wrong pointer is
// restored.
CurrentSchedulerScope::CurrentSchedulerScope(Scheduler& scheduler) : previous(currentScheduler) {
    currentScheduler = &scheduler;
}

CurrentSchedulerScope::~CurrentSchedulerScope() {
    currentScheduler = previous;
}

}  // namespace engine
