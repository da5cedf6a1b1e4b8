/*
 * Stores handlers under increasing ids and calls them in order. While a raise runs, removal only
 * marks an entry, so indexes stay valid; marked entries are erased once the outermost raise ends.
 */
#include "state-machines/Fsm/StateChangeEvent.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Brisko::Fsm {

StateChangeEvent::HandlerId StateChangeEvent::Add(Handler handler) {
    if (!handler) {
        throw std::invalid_argument("StateChangeEvent::Add: the handler is empty");
    }
    const HandlerId id = _nextId++;
    _entries.push_back(Entry{id, std::move(handler), false});
    return id;
}

void StateChangeEvent::Remove(HandlerId id) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == _entries.end()) {
        return;
    }
    if (_raiseDepth > 0) {
        found->removed = true;
    } else {
        _entries.erase(found);
    }
}

std::size_t StateChangeEvent::HandlerCount() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return !entry.removed; }));
}

void StateChangeEvent::Raise(State* previous, State* current) {
    // Counts nested raises and cleans up in its destructor, so the depth is restored even when a
    // handler throws.
    struct DepthGuard {
        StateChangeEvent& event;
        explicit DepthGuard(StateChangeEvent& owner) : event(owner) { ++event._raiseDepth; }
        ~DepthGuard() {
            if (--event._raiseDepth == 0) {
                event.EraseRemoved();
            }
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    } guard(*this);

    // Fixed up front: with three handlers, a fourth added by the first is not called in this
    // raise, though a nested raise started afterwards includes it.
    const std::size_t count = _entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (!_entries[index].removed) {
            _entries[index].handler(previous, current);
        }
    }
}

void StateChangeEvent::EraseRemoved() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
}

}  // namespace Brisko::Fsm
