#pragma once

// The scene flow: moves between the lobby road and a level's battle road, and answers what the
// current level is (its scene, mission kind, night flag, whether it was drawn at random, its loop).

#include <string>

namespace Game::Scripts::Infrastructure {

class ISceneController {
public:
    virtual ~ISceneController() = default;

    // The same as MoveToBattle().
    virtual void RestartLevel() = 0;
    // Starts the battle road of the player's current Level.
    virtual void MoveToBattle() = 0;
    // Starts a battle road of the given gameplay and environment scenes; the current level's mission
    // flags stay as they were.
    virtual void MoveToBattle(const std::string& gmScene, const std::string& envScene) = 0;
    // Starts the lobby road.
    virtual void MoveToLobby() = 0;
    // The first scene of the current road (the environment scene during a battle).
    virtual std::string SceneName() const = 0;
    // How many times the level list has been run through: 0 on the tutorial levels.
    virtual int LevelLoop() const = 0;
    // The current environment entry is a defend mission.
    virtual bool IsDefender() const = 0;
    // Always the four fixed tutorial levels.
    virtual int NumberOfTutorialLevels() const = 0;
    // The current environment entry is a night level.
    virtual bool IsNight() const = 0;
    // Level is past the end of the level list, so its scenes are drawn at random.
    virtual bool IsRandomLevel() const = 0;
};

}  // namespace Game::Scripts::Infrastructure
