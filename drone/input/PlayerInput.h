#pragma once

// The application-wide touch service: once a frame it turns the engine's touch list into one movement
// vector, unless a lock is held.

#include <vector>

#include "drone/input/IInput.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/ITickable.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace Game::Scripts {

class PlayerInput final : public engine::di::ITickable, public IInput {
public:
    void Construct(const engine::Input& input);

    // Per-frame tick: the farthest move of this frame wins, the earlier touch on a tie.
    void Tick() override;

    engine::Vector2 TouchVelocity() const override { return _touchVelocity; }
    bool IsTouch() const override { return _isTouch; }
    void IsTouch(bool value) override { _isTouch = value; }
    bool InputIsLocked() const override;
    void LockInput(const engine::Object& lockOwner) override;
    void UnlockInput(const engine::Object& lockOwner) override;

    // Owners still alive that hold a lock.
    int LocksCount() const;

private:
    // Gives up the locks of destroyed owners, so a scene unloaded while it held one never leaves touch
    // dead; logs when it did.
    void ReleaseDestroyedOwners();

    const engine::Input* _input = nullptr;
    // In the order the owners locked; a destroyed owner's handle tests false.
    std::vector<engine::Ref<const engine::Object>> _locks;
    engine::Vector2 _touchVelocity;
    bool _isTouch = false;
};

}  // namespace Game::Scripts
