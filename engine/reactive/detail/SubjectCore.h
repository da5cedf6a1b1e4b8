/*
 * Keeps the subscriber slots of an event and passes values or an end signal to them. Disposing a
 * subscription first only marks its slot inactive; the slot leaves the list in Compact, which
 * waits until no raise is running, so indexes stay valid while handlers change subscriptions.
 * RaiseDepth counts the running raises and triggers the delayed compaction when the outermost one
 * ends. Subscriptions refer to the core weakly and so do not keep it alive. The core must be owned
 * by a shared_ptr, since raising calls shared_from_this.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/detail/FinishedSubscription.h"

namespace engine::detail {

// The subscriber list of a subject. A raise calls, in subscription order, the subscribers present
// when it began; one disposed meanwhile is skipped. Entries are only released outside raises, so
// a handler may dispose itself, subscribe others, or raise again.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    SubjectCore() = default;
    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;

    ~SubjectCore() {
        // Breaks the cycles of operator chains that would otherwise keep each other alive.
        for (const auto& slot : slots) Release(*slot);
    }

    DisposablePtr Subscribe(Observer<T> observer) {
        // Tested before completed, so a subject disposed after its end gives late subscribers
        // nothing, not even the end signal.
        if (disposed) return FinishedSubscription();
        if (completed) {
            if (observer.onCompleted) observer.onCompleted();
            return FinishedSubscription();
        }
        auto slot = std::make_shared<Slot>(std::move(observer));
        slots.push_back(slot);
        return std::make_shared<Subscription>(this->weak_from_this(), std::move(slot));
    }

    // Subscribes, then hands the new subscriber alone the current value.
    DisposablePtr SubscribeWithCurrent(Observer<T> observer, T current) {
        const auto keepAlive = this->shared_from_this();
        auto subscription = Subscribe(std::move(observer));
        // An ended core has already answered in Subscribe and added no slot, so slots.back() must
        // not be read.
        if (completed || disposed) return subscription;
        const RaiseDepth depth(*this);
        Slot& slot = *slots.back();
        if (slot.active && slot.observer.onNext) slot.observer.onNext(current);
        return subscription;
    }

    void Raise(const T& value) {
        if (completed || disposed) return;
        // A handler may drop the last outside reference to the core. Declared before depth, so the
        // core outlives the guard's destructor.
        const auto keepAlive = this->shared_from_this();
        const RaiseDepth depth(*this);
        // Fixed at the start: with 3 slots, one subscribed by a handler lands at index 3 and waits
        // for the next raise, which may be a nested one.
        const std::size_t count = slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *slots[i];
            if (slot.active && slot.observer.onNext) slot.observer.onNext(value);
        }
    }

    void Complete() {
        if (completed || disposed) return;
        // Set before any handler runs, so subscribing from one gets the end signal at once and a
        // nested Raise or Complete does nothing.
        completed = true;
        const auto keepAlive = this->shared_from_this();
        const RaiseDepth depth(*this);
        const std::size_t count = slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *slots[i];
            if (!slot.active) continue;
            slot.active = false;
            if (slot.observer.onCompleted) slot.observer.onCompleted();
        }
        needsCompaction = true;
    }

    // Ends every subscription without an end signal.
    void DisposeAll() {
        if (disposed) return;
        disposed = true;
        for (const auto& slot : slots) slot->active = false;
        needsCompaction = true;
        if (raiseDepth == 0) Compact();
    }

    bool IsCompleted() const { return completed; }
    bool IsDisposed() const { return disposed; }
    bool HasObservers() const {
        return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot->active; });
    }

private:
    struct Slot {
        explicit Slot(Observer<T> observer) : observer(std::move(observer)) {}
        Observer<T> observer;
        bool active = true;
    };

    class Subscription final : public IDisposable {
    public:
        Subscription(std::weak_ptr<SubjectCore> core, std::shared_ptr<Slot> slot)
            : core(std::move(core)), slot(std::move(slot)) {}

        void Dispose() override {
            if (!slot->active) return;
            slot->active = false;
            if (const auto owner = core.lock()) {
                owner->OnSlotDisposed();
            } else {
                // Reached while the core is being destroyed: releasing one slot can dispose the
                // subscription of another, whose weak_ptr no longer locks, so the slot is emptied
                // here.
                Release(*slot);
            }
        }

        bool IsDisposed() const override { return !slot->active; }

    private:
        std::weak_ptr<SubjectCore> core;
        std::shared_ptr<Slot> slot;
    };

    class RaiseDepth {
    public:
        explicit RaiseDepth(SubjectCore& core) : core(core) { ++core.raiseDepth; }
        RaiseDepth(const RaiseDepth&) = delete;
        RaiseDepth& operator=(const RaiseDepth&) = delete;
        ~RaiseDepth() {
            // With one raise nested in another the depth goes 1, 2, 1, 0, and only the step to 0
            // compacts.
            if (--core.raiseDepth == 0 && core.needsCompaction) core.Compact();
        }

    private:
        SubjectCore& core;
    };

    static void Release(Slot& slot) {
        slot.active = false;
        // Moved out so destructors that re-enter this subject see a consistent slot.
        const auto released = std::move(slot.observer);
        slot.observer = {};
    }

    void OnSlotDisposed() {
        needsCompaction = true;
        if (raiseDepth == 0) Compact();
    }

    void Compact() {
        needsCompaction = false;
        // Handlers are destroyed only after the list is settled, because their destructors may
        // dispose other subscriptions and re-enter Compact.
        std::vector<std::shared_ptr<Slot>> removed;
        std::erase_if(slots, [&removed](const std::shared_ptr<Slot>& slot) {
            if (slot->active) return false;
            removed.push_back(slot);
            return true;
        });
        for (const auto& slot : removed) Release(*slot);
    }

    std::vector<std::shared_ptr<Slot>> slots;
    int raiseDepth = 0;
    bool needsCompaction = false;
    bool completed = false;
    bool disposed = false;
};

}  // namespace engine::detail
