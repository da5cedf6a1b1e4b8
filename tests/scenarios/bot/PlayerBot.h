#pragma once

// A player made of input only, for scenarios and the soak: each frame it looks at the world (screens,
// the camera's look point, the registry's enemies) and answers with fingers, as a person at the screen
// would. It drags the lobby's first item onto the zone at each stage, turns the view onto the nearest
// enemy with a look drag, holds the fire area, locks and fires rockets now and then, launches the
// special rocket when the tutorial slows the game for it, and presses on through the result screens.
// It never moves the camera or calls the game.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/IInputSource.h"
#include "engine/math/Vector2.h"

namespace dronegame {
class GameWorld;
}  // namespace dronegame

namespace engine {
class InputFeed;
class RectTransform;
}  // namespace engine

namespace Game::Scenarios::Testing {

struct BotPolicy {
    // Whether it fights at all; an idle bot lets the battle run until it is lost.
    bool fight = true;
    bool useRockets = true;
    // Whether it takes the win screen's Next (false: it stays on the screen).
    bool leaveResultScreens = true;
    // The shelf item it drags at each of a lobby visit's stages (drone, gun, rocket); a priced one is bought.
    std::array<int, 3> shelfItems{0, 0, 0};
};

struct BotCounters {
    int lobbyDrags = 0;
    int rocketSwitches = 0;
    int specialRocketLaunches = 0;
    int resultScreenPresses = 0;
};

class PlayerBot final : public engine::IInputSource {
public:
    PlayerBot(dronegame::GameWorld& game, BotPolicy policy = {});

    void Feed(engine::InputFeed& feed) override;

    const BotCounters& Counters() const { return counters; }
    void SetPolicy(BotPolicy value) { policy = value; }

private:
    struct Finger {
        int id = -1;
        engine::Vector2 position;
        bool down = false;
    };

    void PlayLobby(engine::InputFeed& feed);
    void PlayBattle(engine::InputFeed& feed);
    void PressResultScreens(engine::InputFeed& feed);
    void Aim(engine::InputFeed& feed, float delta);
    void HoldFire(engine::InputFeed& feed);
    void ChooseWeapon(engine::InputFeed& feed);
    // A tap on a button: down this frame, up the next.
    void Tap(engine::InputFeed& feed, engine::Vector2 at);
    void Release(engine::InputFeed& feed, Finger& finger);
    void Place(engine::InputFeed& feed, Finger& finger, engine::Vector2 at);

    dronegame::GameWorld& game;
    BotPolicy policy;
    BotCounters counters;

    Finger fire;
    // The fire area the fire finger went down on.
    const void* pressedArea = nullptr;
    Finger look;
    Finger tap;
    // The lobby's drag in progress: its frames left and its path.
    Finger drag;
    int dragFramesLeft = 0;
    engine::Vector2 dragFrom;
    engine::Vector2 dragTo;
    std::uint64_t nextLobbyDragFrame = 0;
    // Drags made since the last battle: which stage of the visit comes next.
    int visitDrags = 0;
    std::uint64_t nextResultPressFrame = 0;
    std::uint64_t nextRocketFrame = 0;
    std::uint64_t rocketSelectedFrame = 0;
    std::optional<engine::Vector2> lookStart;
};

}  // namespace Game::Scenarios::Testing
