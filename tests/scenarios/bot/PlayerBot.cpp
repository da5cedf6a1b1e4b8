/*
 * Turns the state of the world into finger events, one decision round per frame. Feed first ends
 * last frame's tap, then picks one mode: the lobby while a shelf has pages or a drag is under way,
 * the battle while the HUD is open, and otherwise the result screens. Outside battle mode the fire
 * and look fingers are lifted, so no hold leaks into another screen. All fingers go through Place
 * and Release, which keep each finger's state in step with the feed.
 */
#include "tests/scenarios/bot/PlayerBot.h"

#include <algorithm>
#include <string>

#include "app/src/GameWorld.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/screens/LoseScreen.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/WinScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/IDamageble.h"
#include "drone/camera/DroneCameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/Scope.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/screens/UIDragHandler.h"
#include "lobby/shelf/ContactItemsPanel.h"

namespace Game::Scenarios::Testing {

namespace {

using Scripts::Drone::DroneWeaponType;

constexpr int LobbyDragFrames = 20;
// The next stage's shelf fills 1.25 s after a choice; a drag that missed is tried again after this.
constexpr int LobbyDragEveryFrames = 120;
constexpr int ResultPressEveryFrames = 30;
constexpr int RocketEveryFrames = 12 * 60;
// Shorter than the 12 s between rocket tries, so the gun gets about 4 s of each cycle.
constexpr int RocketHoldFrames = 8 * 60;
// How far the look finger wanders from where it started before it lets go and starts again.
constexpr float LookReach = 300.0f;
// Longest move of the look finger in one frame, which spreads a far turn over several frames.
constexpr float LookStepLimit = 120.0f;
// The share of the look point's error closed per frame, below 1 so the aim settles without overshoot.
constexpr float LookGain = 0.6f;
// The tutorial slows the game to a tenth while it asks for the special rocket.
constexpr float SlowMotionBelow = 0.5f;

// A component without a RectTransform yields a default point, so callers pass screen elements.
engine::Vector2 CentreOf(const engine::Component& component) {
    if (const auto* rect = component.GetGameObject().GetComponent<engine::RectTransform>())
        return rect->WorldCenter();
    return {};
}

// The empty reference is tested first, so buttons not yet bound can be passed in.
bool Pressable(const engine::Ref<engine::Button>& button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

template <class T>
T* Live(engine::World& world) {
    return world.GetServices().FindObjectOfType<T>();
}

// Searches the loaded scenes because the container belongs to a scene's own scope. Scenes without
// a scope are skipped, and null means that no loaded scene has one.
Scripts::Infrastructure::ILevelUnitsContainer* Registry(engine::World& world) {
    auto& containers = world.GetServices().Require<engine::di::ContainerSystem>();
    for (engine::Scene* scene : world.GetSceneManager().LoadedScenes()) {
        engine::di::Scope* scope = containers.SceneScope(*scene);
        if (scope == nullptr) continue;
        if (auto* registry = scope->TryResolve<Scripts::Infrastructure::ILevelUnitsContainer>())
            return registry;
    }
    return nullptr;
}

}  // namespace

// Keeps a reference to the game, which must outlive the bot.
PlayerBot::PlayerBot(dronegame::GameWorld& game, BotPolicy policy) : game(game), policy(policy) {}

void PlayerBot::Feed(engine::InputFeed& feed) {
    // Must come before any new decision: it makes a tap last one frame and frees the finger for
    // the next.
    if (tap.down) Release(feed, tap);
    engine::World& world = game.GetWorld();

    const auto* shelf = Live<Scripts::Lobby::ContactItemsPanel>(world);
    // A running drag is finished even if the shelf vanishes meanwhile; otherwise its finger would
    // stay down.
    if (dragFramesLeft > 0 || (shelf != nullptr && !shelf->Pages().empty())) {
        Release(feed, fire);
        Release(feed, look);
        PlayLobby(feed);
        return;
    }
    auto* hud = Live<UI::DroneGameplayScreen>(world);
    // Reset even for a bot that doesn't fight, so the next lobby visit starts again from the first
    // stage's item.
    if (hud != nullptr && hud->IsOpen()) visitDrags = 0;
    if (hud != nullptr && hud->IsOpen() && policy.fight) {
        PlayBattle(feed);
        return;
    }
    Release(feed, fire);
    Release(feed, look);
    PressResultScreens(feed);
}

void PlayerBot::PlayLobby(engine::InputFeed& feed) {
    if (dragFramesLeft > 0) {
        --dragFramesLeft;
        // Goes from 0.05 on the first move (19 frames left) to 1 on the last, so the finger ends
        // exactly on the drop point.
        const float done = 1.0f - static_cast<float>(dragFramesLeft) / LobbyDragFrames;
        const engine::Vector2 at = dragFrom + (dragTo - dragFrom) * done;
        if (dragFramesLeft == 0) {
            // The last position travels with the finger-up event, so no separate move is sent for
            // it.
            drag.position = at;
            Release(feed, drag);
        } else {
            Place(feed, drag, at);
        }
        return;
    }
    if (feed.Frame() < nextLobbyDragFrame) return;
    // The index stops at 2, so a fourth drag in the same visit reuses the last entry instead of
    // reading past the array.
    const int item = policy.shelfItems[static_cast<std::size_t>(std::min(visitDrags, 2))];
    const std::optional<engine::Vector2> from = feed.ScreenPointOf("Shelf/Item" + std::to_string(item));
    const std::optional<engine::Vector2> to = feed.ScreenPointOf("DropZone");
    // Leaves the next drag time unchanged, so the lookup is repeated on the next frame until both
    // points exist.
    if (!from || !to) return;
    dragFrom = *from;
    dragTo = *to;
    Place(feed, drag, dragFrom);
    dragFramesLeft = LobbyDragFrames;
    nextLobbyDragFrame = feed.Frame() + LobbyDragEveryFrames;
    ++counters.lobbyDrags;
    ++visitDrags;
}

// Relies on Feed having found the HUD. The weapon choice goes first and may take the tap finger;
// the special rocket then waits for a later frame, as one finger serves both.
void PlayerBot::PlayBattle(engine::InputFeed& feed) {
    engine::World& world = game.GetWorld();
    auto* hud = Live<UI::DroneGameplayScreen>(world);
    ChooseWeapon(feed);
    HoldFire(feed);
    Aim(feed, world.GetTime().DeltaTime());
    if (!tap.down && world.GetTime().TimeScale() < SlowMotionBelow && Pressable(hud->controlledRocketBtn)) {
        Tap(feed, CentreOf(*hud->controlledRocketBtn));
        ++counters.specialRocketLaunches;
    }
}

// A switch at frame 1000 allows the next rocket try at frame 1720 and the return to the gun from
// frame 1481.
void PlayerBot::ChooseWeapon(engine::InputFeed& feed) {
    auto* hud = Live<UI::DroneGameplayScreen>(game.GetWorld());
    if (!policy.useRockets || tap.down) return;
    const std::uint64_t frame = feed.Frame();
    if (hud->currentType == DroneWeaponType::MachineGun) {
        if (frame >= nextRocketFrame && Pressable(hud->rocketBtn)) {
            Tap(feed, CentreOf(*hud->rocketBtn));
            rocketSelectedFrame = frame;
            nextRocketFrame = frame + RocketEveryFrames;
            ++counters.rocketSwitches;
        }
    } else if (hud->currentType == DroneWeaponType::Rocket &&
               frame > rocketSelectedFrame + RocketHoldFrames && Pressable(hud->machineGunBtn)) {
        // A lock that never came, or a salvo that has gone: back to the gun until the next try.
        Tap(feed, CentreOf(*hud->machineGunBtn));
        // Restarts the hold time, so if the tap doesn't take effect the gun button is tried again
        // only after another 8 s.
        rocketSelectedFrame = frame;
    }
}

void PlayerBot::HoldFire(engine::InputFeed& feed) {
    auto* hud = Live<UI::DroneGameplayScreen>(game.GetWorld());
    UI::UIDragHandler* area = nullptr;
    // The rocket area wins while it is visible; the gun's area is the fallback.
    if (hud->rocketDragHandler && hud->rocketDragHandler->GetGameObject().ActiveInHierarchy())
        area = hud->rocketDragHandler.Get();
    else if (hud->machineGunDragHandler)
        area = hud->machineGunDragHandler.Get();
    if (area == nullptr) return;
    if (fire.down && pressedArea != area) {
        // The rocket area shows over the gun's: lift and press again at the next frame, as a thumb would.
        Release(feed, fire);
        return;
    }
    if (!fire.down) {
        Place(feed, fire, CentreOf(*area));
        pressedArea = area;
    }
}

// Measures the ground offset from look point to nearest enemy, splits it along the camera's right
// and forward, and turns it into a finger move. It corrects part of the error per call and relies
// on being called each frame.
void PlayerBot::Aim(engine::InputFeed& feed, float delta) {
    engine::World& world = game.GetWorld();
    auto* drone = Live<Scripts::Drone::DroneCameraController>(world);
    auto* registry = Registry(world);
    engine::di::Scope* application = world.GetServices().Require<engine::di::ContainerSystem>().SceneScope(
        world.GetSceneManager().StartScene());
    if (drone == nullptr || !drone->lookPoint || registry == nullptr || application == nullptr) return;
    auto* camera = application->TryResolve<engine::Camera>();
    const auto* config = application->TryResolve<Configs::PlayerConfig>();
    if (camera == nullptr || config == nullptr) return;

    const engine::Vector3 lookAt = drone->lookPoint->GetTransform().Position();
    Scripts::Units::IDamageble* target = registry->NearestTarget(Scripts::Units::Team::Enemies, lookAt);
    if (target == nullptr) {
        Release(feed, look);
        return;
    }
    engine::Vector3 error = target->CharacterTransform().Position() - lookAt;
    error.y = 0.0f;
    const engine::Transform& view = camera->GetTransform();
    engine::Vector3 forward = view.Forward();
    forward.y = 0.0f;
    // A camera looking straight down has no forward direction on the ground to normalise.
    if (forward.Magnitude() < 1e-3f) return;
    forward = forward.Normalized();
    // The lower bound keeps the division below finite even when delta is zero.
    const float share = std::clamp(delta * config->sensitivity.x, 1e-3f, 1.0f);
    engine::Vector2 step{engine::Vector3::Dot(error, view.Right()), engine::Vector3::Dot(error, forward)};
    // With a share of 0.1 the factor is 6: an error of 5 units moves the finger 30, and one of 50
    // would give 300 and is cut to 120.
    step = step * (LookGain / share);
    if (step.Magnitude() > LookStepLimit) step = step.Normalized() * LookStepLimit;

    // Looked up once and then kept as the start of each later look drag.
    if (!lookStart) lookStart = feed.ScreenPointOf("HUD/Aims/MachineGunAim");
    if (!lookStart) return;
    if (!look.down) {
        Place(feed, look, *lookStart);
        return;
    }
    // Tested before moving: 250 out with a further 60 would be 310, so the finger lifts, and the
    // next call puts it down at the start.
    if ((look.position + step - *lookStart).Magnitude() > LookReach) {
        Release(feed, look);
        return;
    }
    // Smaller moves are dropped, so the finger rests once the aim is nearly on target.
    if (step.Magnitude() >= 0.5f) Place(feed, look, look.position + step);
}

void PlayerBot::PressResultScreens(engine::InputFeed& feed) {
    if (!policy.leaveResultScreens || tap.down || feed.Frame() < nextResultPressFrame) return;
    engine::World& world = game.GetWorld();
    engine::Ref<engine::Button> button;
    // An unlock window sits over the win screen and waits for its own Next.
    for (UI::RewardWindow* window : world.GetServices().FindObjectsOfType<UI::RewardWindow>()) {
        if (Pressable(window->nextBtn)) button = window->nextBtn;
    }
    // Win and lose are considered only if no reward window supplied a button.
    if (auto* win = Live<UI::WinScreen>(world); !button && win != nullptr && win->IsOpen())
        button = win->nextLevelBtn;
    if (auto* lose = Live<UI::LoseScreen>(world); !button && lose != nullptr && lose->IsOpen())
        button = lose->nextLevelBtn;
    // The press delay isn't started here, so a button that is still disabled is checked again next
    // frame.
    if (!Pressable(button)) return;
    Tap(feed, CentreOf(*button));
    nextResultPressFrame = feed.Frame() + ResultPressEveryFrames;
    ++counters.resultScreenPresses;
}

// Callers check that the tap finger is up first; otherwise this would drag it to the new button
// instead of pressing.
void PlayerBot::Tap(engine::InputFeed& feed, engine::Vector2 at) {
    Place(feed, tap, at);
}

// Asks for a free id at each new press, so fingers held at the same time don't share one.
void PlayerBot::Place(engine::InputFeed& feed, Finger& finger, engine::Vector2 at) {
    if (!finger.down) {
        finger.id = feed.FreeFingerId();
        feed.FingerDown(finger.id, at);
        finger.down = true;
    } else {
        feed.FingerMove(finger.id, at);
    }
    finger.position = at;
}

// Does nothing for a finger that is already up, which lets Feed call it every frame.
void PlayerBot::Release(engine::InputFeed& feed, Finger& finger) {
    if (!finger.down) return;
    feed.FingerUp(finger.id, finger.position);
    finger.down = false;
}

}  // namespace Game::Scenarios::Testing
