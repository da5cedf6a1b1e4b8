#pragma once

// The level timer: scaled time accumulated every frame and reset when a battle starts; it never stops,
// so a reading after a battle's end includes the time since.

#include "engine/core/Disposable.h"
#include "engine/core/Time.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "foundation/events/ILevelTimer.h"
#include "foundation/events/LevelEvents.h"

namespace Game::Scripts::Infrastructure {

class LevelTimer final : public ILevelTimer, public engine::di::IInitializable, public engine::di::ITickable {
public:
    void Construct(LevelEvents& levelEvents, const engine::Time& time);

    int LevelTimeLength() const override;
    // Initialise hook: resets on every battle start for the whole run.
    void Initialize() override;
    // Per-frame tick.
    void Tick() override;

private:
    LevelEvents* _levelEvents = nullptr;
    const engine::Time* _time = nullptr;
    // Seconds; a double so that a long battle's sum of frame times keeps its precision.
    double _timer = 0.0;
    engine::CompositeDisposable _disposable;
};

}  // namespace Game::Scripts::Infrastructure
