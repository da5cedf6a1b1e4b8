#pragma once

// The level's air-defence service: it holds the level bus and has an initialise hook that does nothing
// yet. No scope binds it; a scope that does gets a service that changes nothing.

#include "engine/di/IInitializable.h"

namespace Game::Scripts::Infrastructure {

class LevelEvents;

class AirDefenceController final : public engine::di::IInitializable {
public:
    void Construct(LevelEvents& levelEvents);

    void Initialize() override;

    LevelEvents* Events() const { return _levelEvents; }

private:
    LevelEvents* _levelEvents = nullptr;
};

}  // namespace Game::Scripts::Infrastructure
