/*
 * Drives a lose screen through a lost and a won game and checks the order of what it does to input
 * and scenes. The input double, the scene double and a close-start subscription write to one
 * shared journal, so a single list comparison covers lock, lobby request, close and unlock
 * together. The fixture wires the screen while its object is inactive, then activates it and runs
 * a frame before any test raises the game-end event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle-ui/screens/LoseScreen.h"
#include "drone/input/IInput.h"
#include "engine/ui/Button.h"
#include "foundation/events/LevelEvents.h"
#include "tests/foundation/screens/ScreenFixture.h"

namespace Game::UI {
namespace {

using Testing::Journal;

// Journals lock changes and lobby requests in one list, so their order shows.
class JournalingInput final : public Scripts::IInput {
public:
    explicit JournalingInput(Journal& journal) : journal(journal) {}
    engine::Vector2 TouchVelocity() const override { return {}; }
    bool IsTouch() const override { return false; }
    void IsTouch(bool) override {}
    bool InputIsLocked() const override { return owner != nullptr; }
    // Keeps the owner's address, so a test can check who holds the lock and not just that one
    // exists.
    void LockInput(const engine::Object& lockOwner) override {
        owner = &lockOwner;
        journal.push_back("Lock");
    }
    // A release by someone else leaves the lock in place but is still journaled, so a stray unlock
    // breaks the exact list comparisons.
    void UnlockInput(const engine::Object& lockOwner) override {
        if (owner == &lockOwner) owner = nullptr;
        journal.push_back("Unlock");
    }

    const engine::Object* owner = nullptr;

private:
    Journal& journal;
};

// Answers with fixed values, and leaves a trace only when the lobby is asked for.
class JournalingScenes final : public Scripts::Infrastructure::ISceneController {
public:
    explicit JournalingScenes(Journal& journal) : journal(journal) {}
    void RestartLevel() override {}
    void MoveToBattle() override {}
    void MoveToBattle(const std::string&, const std::string&) override {}
    void MoveToLobby() override { journal.push_back("MoveToLobby"); }
    std::string SceneName() const override { return "Gm0"; }
    int LevelLoop() const override { return 0; }
    bool IsDefender() const override { return false; }
    int NumberOfTutorialLevels() const override { return 4; }
    bool IsNight() const override { return false; }
    bool IsRandomLevel() const override { return false; }

private:
    Journal& journal;
};

// A lose screen with half-second fades, injected by hand, and its one button.
class LoseScreenTest : public Testing::ScreenFixture {
protected:
    LoseScreenTest() {
        engine::GameObject& object = canvas.CreateChild("Lose");
        // Inactive until the timings, dependencies and button are set, so activation finds them
        // all in place.
        object.SetActive(false);
        auto& group = object.AddComponent<engine::CanvasGroup>();
        group.SetAlpha(0.0f);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        screen = &object.AddComponent<LoseScreen>();
        screen->openTime = 0.5f;
        screen->closeTime = 0.5f;
        screen->Construct(events, scenes, input);
        screen->MarkInjected();
        button = &object.CreateChild("Lobby").AddComponent<engine::Button>();
        screen->nextLevelBtn = button;
        object.SetActive(true);
        Frames(1);
        subscriptions.Add(
            screen->OnScreenCloseStart().Subscribe([this] { journal.push_back("CloseStart"); }));
    }

    Scripts::Infrastructure::LevelEvents events;
    // Both doubles hold a reference to the base fixture's journal, which is constructed before
    // these members.
    JournalingInput input{journal};
    JournalingScenes scenes{journal};
    LoseScreen* screen = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(LoseScreenTest, locks_input_from_its_opening_and_asks_for_the_lobby_before_closing) {
    events.OnGameEnd().Execute(false);
    Frames(4);
    ASSERT_TRUE(screen->IsOpen());
    EXPECT_EQ(journal, (Journal{"Lock"}));
    EXPECT_EQ(input.owner, screen);

    button->Press();
    // The second press lands while the screen is already closing and must add no second
    // MoveToLobby or CloseStart.
    button->Press();
    EXPECT_EQ(journal, (Journal{"Lock", "MoveToLobby", "CloseStart"}));
    Frames(3);
    // Still fading out: the finger must not steer yet.
    EXPECT_TRUE(input.InputIsLocked());
    EXPECT_TRUE(screen->IsOpen());
    // The fourth frame completes the half-second fade, and the unlock is expected only now.
    Frames(1);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(journal, (Journal{"Lock", "MoveToLobby", "CloseStart", "Unlock"}));
    EXPECT_FALSE(input.InputIsLocked());
}

TEST_F(LoseScreenTest, a_won_game_neither_opens_it_nor_locks_input) {
    events.OnGameEnd().Execute(true);
    // Longer than the four frames the lost game gets to open, so a late opening or lock would show
    // too.
    Frames(10);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(screen->IsOpen());
}

}  // namespace
}  // namespace Game::UI
