/*
 * Checks the lobby tutorial, in which a hand glides from point to point to show the player what to
 * drag, and analytics get a start and an end for each step. The fixture builds an inactive canvas,
 * fills the tutorial's fields and only then activates it through OpenLobbyAt. From there the tests
 * raise the shelf panel's choices by hand and step the world at 60 steps a second. Every event
 * goes to a shared journal together with the hand's visibility, so one comparison checks order and
 * timing together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "lobby/tutorial/LobbyTutorial.h"
#include "services/analytics/IAnalyticsController.h"
#include "tests/lobby/LobbyFakes.h"

namespace Game::Scripts::Lobby {
namespace {

using Game::Lobby::Testing::Journal;

// Tutorial steps into the journal, each with whether the hand was on screen when it went out.
class RecordingAnalytics final : public IAnalyticsController {
public:
    // Keeps a reference to the fixture's hand, not a copy, because the hand is assigned only in
    // the fixture's constructor body, after this object is made.
    RecordingAnalytics(Journal& journal, const engine::Ref<engine::RectTransform>& hand)
        : journal(journal), hand(hand) {}
    void TutorialStartEvent(const std::string& placement) override { Record("start " + placement); }
    void TutorialEndEvent(const std::string& placement) override { Record("end " + placement); }
    engine::AnalyticsParams GetGameClosedData() const override { return {}; }
    void SendGameClosed(const engine::AnalyticsParams&) override {}

private:
    // Reads the hand's state at the moment of the call, so the hand must be assigned before the
    // first event is sent.
    void Record(const std::string& event) {
        journal.push_back(event + (hand->GetGameObject().ActiveSelf() ? " (hand shown)" : ""));
    }
    Journal& journal;
    const engine::Ref<engine::RectTransform>& hand;
};

// The tutorial of level 1 with a hand and, per step i, a point from (100 i, 0) to (100 i, 300).
class LobbyTutorialTest : public ::testing::Test {
protected:
    LobbyTutorialTest() {
        engine::GameObject& canvas = world.GetSceneManager().StartScene().CreateRoot("TutorialCanvas");
        // Inactive until OpenLobbyAt, so that the tutorial does not start before its level, points
        // and names are set.
        canvas.SetActive(false);
        canvas.AddComponent<engine::RectTransform>();
        tutorial = &canvas.AddComponent<LobbyTutorial>();
        tutorial->Construct(analytics, panel, data);
        tutorial->MarkInjected();
        engine::GameObject& handObject = canvas.CreateChild("Hand");
        handObject.SetActive(false);
        hand = handObject.AddComponent<engine::RectTransform>();
        tutorial->hand = hand;
        for (int step = 0; step < LobbyTutorial::StepCount; ++step) {
            // Each step has its own x, 0, 100 or 200, so the hand's x tells which step it is
            // showing.
            tutorial->froms.emplace_back(Point(canvas, "From", {100.0f * static_cast<float>(step), 0.0f}));
            tutorial->tos.emplace_back(Point(canvas, "To", {100.0f * static_cast<float>(step), 300.0f}));
        }
        tutorial->placement = {"drone", "gun", "rocket"};
        tutorial->level = 1;
    }

    static engine::RectTransform& Point(engine::GameObject& parent, const std::string& name,
                                        engine::Vector2 at) {
        auto& point = parent.CreateChild(name).AddComponent<engine::RectTransform>();
        point.SetAnchoredPosition(at);
        return point;
    }

    void OpenLobbyAt(int level) {
        data.data.Level = level;
        tutorial->GetGameObject().SetActive(true);
        world.Step();
    }
    // The added 0.5 rounds to the nearest step, so a product just under a whole number loses none:
    // 1.9 s is 114 steps.
    void Seconds(double seconds) { world.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    void Choose() { panel.OnChoose().Execute(0); }
    bool HandShown() const { return hand->GetGameObject().ActiveInHierarchy(); }
    // Empties the journal as it returns it, so each comparison covers only the events since the
    // last one.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    // The order of these members matters: the journal, the world and the hand come before the
    // objects that bind to them or are built in them.
    engine::LogCapture log;
    Journal journal;
    engine::World world;
    engine::CurrentWorldScope current = world.MakeCurrent();
    engine::Ref<engine::RectTransform> hand;
    RecordingAnalytics analytics{journal, hand};
    Game::Lobby::Testing::FakePlayerData data{journal};
    // Never woken: the tests raise its choices themselves.
    ContactItemsPanel& panel = [this]() -> ContactItemsPanel& {
        engine::GameObject& shelf = world.GetSceneManager().StartScene().CreateRoot("Shelf");
        shelf.SetActive(false);
        return shelf.AddComponent<ContactItemsPanel>();
    }();
    LobbyTutorial* tutorial = nullptr;
};

TEST_F(LobbyTutorialTest, InAnotherLevelShowsNoHandAndSendsNothing) {
    OpenLobbyAt(2);
    for (int i = 0; i < 3; ++i) {
        Choose();
        // Longer than the 2 s a hand takes to come back, so a late hand would be seen too.
        Seconds(3.0);
    }
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(journal.empty());
}

TEST_F(LobbyTutorialTest, GuidesEachChoiceAndReportsEachStepAfterTheHandStops) {
    OpenLobbyAt(1);
    EXPECT_EQ(TakeJournal(), (Journal{"start drone (hand shown)"}));
    EXPECT_TRUE(HandShown());
    // Half-way through its one-second glide from (0, 0) to (0, 300).
    Seconds(0.5);
    EXPECT_NEAR(hand->AnchoredPosition().y, 150.0f, 10.0f);
    EXPECT_EQ(hand->AnchoredPosition().x, 0.0f);

    Choose();
    // The first start went out with the hand shown. This one has no such mark, because the choice
    // hides the hand at once and it returns 2 s later, between the checks at 1.9 s and 2.1 s.
    EXPECT_EQ(TakeJournal(), (Journal{"end drone", "start gun"}));
    Seconds(1.9);
    EXPECT_FALSE(HandShown());
    Seconds(0.2);
    EXPECT_TRUE(HandShown());
    Seconds(0.5);
    EXPECT_EQ(hand->AnchoredPosition().x, 100.0f);

    Choose();
    EXPECT_EQ(TakeJournal(), (Journal{"end gun", "start rocket"}));
    Seconds(2.1);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(hand->AnchoredPosition().x, 200.0f);

    Choose();
    EXPECT_EQ(TakeJournal(), (Journal{"end rocket"}));
    // A fourth choice, after the last step, sends nothing and brings no hand.
    Choose();
    Seconds(3.0);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(tutorial->HandGliding());
    EXPECT_TRUE(journal.empty());
}

TEST_F(LobbyTutorialTest, AQuickChoiceCancelsTheHandStillWaitingToComeBack) {
    OpenLobbyAt(1);
    Choose();
    // The first choice's hand is due at 2 s. The next check falls at 0.5 + 1.9 = 2.4 s, so a hand
    // that had not been canceled would already be on screen.
    Seconds(0.5);
    Choose();
    // Only the second choice's hand comes, 2 s after it, and for the step after it.
    Seconds(1.9);
    EXPECT_FALSE(HandShown());
    Seconds(0.2);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(hand->AnchoredPosition().x, 200.0f);

    // All three choices within two seconds: no hand is left on screen.
    Choose();
    Seconds(4.0);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(tutorial->HandGliding());
}

TEST_F(LobbyTutorialTest, ChoicesInQuickSuccessionLeaveNoHandBehind) {
    OpenLobbyAt(1);
    Choose();
    Choose();
    Choose();
    Seconds(5.0);
    EXPECT_FALSE(HandShown());
    // The choices come with no step between them, yet every step still gets its end before the
    // next start.
    EXPECT_EQ(TakeJournal(), (Journal{"start drone (hand shown)", "end drone", "start gun", "end gun",
                                      "start rocket", "end rocket"}));
}

TEST_F(LobbyTutorialTest, ANewHandReplacesTheOneGlidingAndDisablingStopsIt) {
    OpenLobbyAt(1);
    // Starts the next step with no choice made, while the hand of step 0 is still gliding.
    tutorial->StartTutor();
    Seconds(0.5);
    // Step 1's glide alone moves the hand: x stays on its column.
    EXPECT_EQ(hand->AnchoredPosition().x, 100.0f);
    // Opening and the direct call have each started a step, so the index is already one past step
    // 1, which is on screen.
    EXPECT_EQ(tutorial->Index(), 2);

    tutorial->GetGameObject().SetActive(false);
    EXPECT_FALSE(tutorial->HandGliding());
}

TEST_F(LobbyTutorialTest, TooFewStepsInTheContentIsAnErrorNamingTheObject) {
    // Leaves two end points for three steps. The mismatch is reported when the lobby opens, and no
    // hand appears.
    tutorial->tos.pop_back();
    OpenLobbyAt(1);
    EXPECT_TRUE(
        log.Contains("LobbyTutorial on 'TutorialCanvas': froms, tos and placement need 3 entries each"));
    EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace Game::Scripts::Lobby
