#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace Brisko::Fsm {

class State;

// The machine's multicast "state changed" event: handlers run in the order they were added.
// A handler may add or remove handlers while the event runs; one added then misses that raise, one removed
// then is skipped.
class StateChangeEvent {
public:
    using Handler = std::function<void(State* previous, State* current)>;
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler);
    // Removing an unknown or already removed handler does nothing.
    void Remove(HandlerId id);

    void Raise(State* previous, State* current);

    // Handlers that a raise would still call; one removed during a raise no longer counts.
    std::size_t HandlerCount() const noexcept;

private:
    struct Entry {
        HandlerId id;
        Handler handler;
        bool removed;
    };

    void EraseRemoved();

    // A deque keeps the running handler in place when another handler is added during a raise.
    std::deque<Entry> _entries;
    HandlerId _nextId = 1;
    int _raiseDepth = 0;
};

}  // namespace Brisko::Fsm
