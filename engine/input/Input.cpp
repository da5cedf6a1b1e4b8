/*
 * Runs the input's frame and answers questions about it. OnEarlyUpdate clears what lasts one
 * frame, lets each source write through an InputFeed, and then hands on the pause requests; the
 * queries read what that left behind until the next call.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/input/InputFeed.h"

namespace engine {

Input::Input(const Time& time)
    : time(time), resolvers(std::make_shared<std::vector<const IScreenPointResolver*>>()) {}

DisposablePtr Input::AddPathResolver(const IScreenPointResolver& resolver) {
    resolvers->push_back(&resolver);
    std::weak_ptr<std::vector<const IScreenPointResolver*>> list = resolvers;
    // The handle holds the list weakly, so disposing it after the input is gone does nothing. The
    // resolver's address is only compared, and one matching entry is removed, so a resolver added
    // twice needs both handles disposed.
    return MakeDisposable([list, entry = &resolver] {
        const auto live = list.lock();
        if (!live) return;
        const auto found = std::find(live->begin(), live->end(), entry);
        if (found != live->end()) live->erase(found);
    });
}

std::optional<Vector2> Input::ScreenPointOf(std::string_view path) const {
    for (const IScreenPointResolver* resolver : *resolvers) {
        if (auto point = resolver->ScreenPointOf(path)) return point;
    }
    return std::nullopt;
}

const Touch& Input::GetTouch(std::size_t index) const {
    if (index >= TouchCount()) {
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " with " +
                                std::to_string(TouchCount()) + " touches this frame");
    }
    return table.Touches()[index];
}

bool Input::WasPointerPressed() const {
    const Touch* touch = table.Find(pointerFingerId);
    return touch && touch->phase == TouchPhase::Began;
}

// A canceled touch counts as released too, so whoever waits for the end of a press is not left
// waiting.
bool Input::WasPointerReleased() const {
    const Touch* touch = table.Find(pointerFingerId);
    return touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
}

bool Input::GetKeyDown(std::string_view key) const {
    return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

void Input::OnEarlyUpdate() {
    table.BeginFrame();
    keysDown.clear();
    InputFeed feed(*this);
    for (const auto& source : sources) source->Feed(feed);
    // Runs after all sources, so a touching primary finger overrides a position set by Hover.
    if (const Touch* pointer = table.Find(pointerFingerId)) pointerPosition = pointer->position;
    fedFrame = time.FrameCount();
    // Taken out first: a listener that pauses may reach back into the input.
    const std::vector<bool> requests = std::exchange(pauseRequests, {});
    if (pauseListener) {
        for (const bool paused : requests) pauseListener(paused);
    }
}

}  // namespace engine
