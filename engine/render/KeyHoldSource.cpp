/*
 * Turns key changes into finger presses through one queue per held key. PushKey appends changes,
 * Feed takes at most one from each queue per call, and Play makes it a finger event. A press and
 * release pushed between two calls leave {true, false}, played as down on the next Feed and up on
 * the one after.
 */
#include "engine/render/KeyHoldSource.h"

#include <algorithm>
#include <utility>

#include "engine/input/InputFeed.h"

namespace engine {

KeyHoldSource::KeyHoldSource(const KeyMap& keyMap) {
    for (const KeyBinding& binding : keyMap.Bindings()) {
        if (binding.holdElement.empty()) continue;
        Hold hold;
        hold.key = binding.key;
        hold.element = binding.holdElement;
        hold.fingerId = firstFingerId + static_cast<int>(holds.size());
        holds.push_back(std::move(hold));
    }
}

void KeyHoldSource::PushKey(std::string_view key, bool down) {
    const auto hold =
        std::find_if(holds.begin(), holds.end(), [&](const Hold& entry) { return entry.key == key; });
    if (hold == holds.end()) return;
    // Compared with the last queued state, not the last played one, so repeated downs from a held
    // key add nothing.
    const bool latest = hold->pending.empty() ? hold->keyDown : hold->pending.back();
    if (latest != down) hold->pending.push_back(down);
}

void KeyHoldSource::ReleaseAll() {
    for (const Hold& hold : holds) PushKey(hold.key, false);
}

void KeyHoldSource::Feed(InputFeed& feed) {
    for (Hold& hold : holds) {
        if (hold.pending.empty()) continue;
        hold.keyDown = hold.pending.front();
        hold.pending.pop_front();
        Play(hold, feed);
    }
}

void KeyHoldSource::Play(Hold& hold, InputFeed& feed) {
    if (hold.keyDown) {
        const auto point = feed.ScreenPointOf(hold.element);
        // fingerDown stays false here, so the later release sends no FingerUp for a finger that
        // was never put down.
        if (!point) return;
        hold.position = *point;
        feed.FingerDown(hold.fingerId, hold.position);
        hold.fingerDown = true;
    } else if (hold.fingerDown) {
        feed.FingerUp(hold.fingerId, hold.position);
        hold.fingerDown = false;
    }
}

}  // namespace engine
