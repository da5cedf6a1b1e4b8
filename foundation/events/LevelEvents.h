#pragma once

// The application-wide event bus of the level's road: scenes loaded, battle and waves started and
// ended, lobby unlocks and the player's hits. One instance, made by the composition root.

#include "engine/reactive/ReactiveCommand.h"
#include "foundation/events/LevelTypes.h"
#include "foundation/shared/GameItemData.h"
#include "foundation/shared/HitData.h"

namespace Game::Scripts::Infrastructure {

class LevelEvents {
public:
    LevelEvents() = default;
    LevelEvents(const LevelEvents&) = delete;
    LevelEvents& operator=(const LevelEvents&) = delete;

    // The second scene of a road has loaded.
    engine::ReactiveCommand<SceneType>& OnSceneLoaded() { return _onSceneLoaded; }
    // A battle has started.
    engine::ReactiveCommand<>& OnGameStart() { return _onGameStart; }
    // A battle has ended, won (true) or lost.
    engine::ReactiveCommand<bool>& OnGameEnd() { return _onGameEnd; }
    // A wave's enemies are gone.
    engine::ReactiveCommand<WaveData>& OnWaveEnd() { return _onWaveEnd; }
    // A wave has been activated.
    engine::ReactiveCommand<WaveData>& OnWaveStart() { return _onWaveStart; }
    // The lobby bought or unlocked an item.
    engine::ReactiveCommand<Game::Scripts::Lobby::GameItemData>& OnGameItemUnlock() {
        return _onGameItemUnlock;
    }
    // A player's bullet or rocket has hit.
    engine::ReactiveCommand<Game::Scripts::Drone::HitData>& OnPlayerHit() { return _onPlayerHit; }

private:
    // Declared, and so created, in this order.
    engine::ReactiveCommand<SceneType> _onSceneLoaded;
    engine::ReactiveCommand<> _onGameStart;
    engine::ReactiveCommand<bool> _onGameEnd;
    engine::ReactiveCommand<WaveData> _onWaveEnd;
    engine::ReactiveCommand<WaveData> _onWaveStart;
    engine::ReactiveCommand<Game::Scripts::Lobby::GameItemData> _onGameItemUnlock;
    engine::ReactiveCommand<Game::Scripts::Drone::HitData> _onPlayerHit;
};

}  // namespace Game::Scripts::Infrastructure
