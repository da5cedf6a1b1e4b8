/*
 * Reduces the engine's touches to one movement vector per tick and holds that vector at zero while
 * an owner keeps a lock. Locking, unlocking and ticking each sweep out destroyed owners first, and
 * the count skips dead handles itself because it can be asked between sweeps.
 */
#include "drone/input/PlayerInput.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Game::Scripts {

namespace {

void LogCount(const char* what, int count) {
    engine::Log::Info(std::string(what) + " LocksCount: " + std::to_string(count));
}

}  // namespace

void PlayerInput::Construct(const engine::Input& input) {
    _input = &input;
}

void PlayerInput::Tick() {
    // Cleared before the early return, so a locked tick reports no movement instead of the last
    // one.
    _touchVelocity = engine::Vector2::zero;
    ReleaseDestroyedOwners();
    if (!_locks.empty() || _input == nullptr) return;
    for (const engine::Touch& touch : _input->Touches()) {
        // The strict comparison keeps the earlier touch on a tie: moves of 3, 5 and 5 pixels give
        // the second.
        if (touch.deltaPosition.Magnitude() > _touchVelocity.Magnitude())
            _touchVelocity = touch.deltaPosition;
    }
}

bool PlayerInput::InputIsLocked() const {
    return LocksCount() > 0;
}

int PlayerInput::LocksCount() const {
    return static_cast<int>(std::count_if(
        _locks.begin(), _locks.end(),
        [](const engine::Ref<const engine::Object>& owner) { return static_cast<bool>(owner); }));
}

void PlayerInput::LockInput(const engine::Object& lockOwner) {
    ReleaseDestroyedOwners();
    // A repeated lock by the same owner adds nothing, so one unlock is enough to free it.
    if (std::find(_locks.begin(), _locks.end(), &lockOwner) == _locks.end()) _locks.emplace_back(&lockOwner);
    LogCount("Lock is added.", LocksCount());
}

void PlayerInput::UnlockInput(const engine::Object& lockOwner) {
    ReleaseDestroyedOwners();
    std::erase(_locks, &lockOwner);
    LogCount("Lock is removed.", LocksCount());
}

void PlayerInput::ReleaseDestroyedOwners() {
    const auto released = std::erase_if(
        _locks, [](const engine::Ref<const engine::Object>& owner) { return !static_cast<bool>(owner); });
    if (released > 0) LogCount("Lock of a destroyed owner is removed.", LocksCount());
}

}  // namespace Game::Scripts
