#include "foundation/events/LevelTimer.h"

#include <cmath>
#include <limits>

namespace Game::Scripts::Infrastructure {

namespace {

// Frame times such as 1/60 do not add up exactly to a whole second; a sum short of one by rounding only
// still counts as that second.
constexpr double wholeSecondTolerance = 1e-6;

}  // namespace

void LevelTimer::Construct(LevelEvents& levelEvents, const engine::Time& time) {
    _levelEvents = &levelEvents;
    _time = &time;
}

int LevelTimer::LevelTimeLength() const {
    const double seconds = std::trunc(_timer + wholeSecondTolerance);
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

void LevelTimer::Initialize() {
    _disposable.Add(_levelEvents->OnGameStart().Subscribe([this] { _timer = 0.0; }));
}

void LevelTimer::Tick() {
    _timer += _time->DeltaTime();
}

}  // namespace Game::Scripts::Infrastructure
