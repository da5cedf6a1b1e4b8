/*
 * Checks the ways a tween can end early: killed through its handle, by target or by a disposable
 * bag, or stopped by a dead target, a throwing callback or a runner going away. The tests build
 * tweens that write into fixture fields or locals, step the runner with Frames, then compare the
 * value with the completion and kill counts. Those counts tell an explicit kill, which runs
 * OnKill, from a target or runner going away, which runs no callback. A default frame is 0.25 s,
 * so a one-second linear tween from 0 to 1 moves 0.25 per frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Services.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

class TweenKill : public TweenFixture {
protected:
    // The lambdas capture this, so tweens made here share value and both counters; two running at
    // once write the same field.
    TweenHandle Linear(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; })
            .OnKill([this] { ++kills; });
    }

    float value = 0.0f;
    int completions = 0;
    int kills = 0;
};

TEST_F(TweenKill, kill_without_completing_leaves_the_value_where_it_stands) {
    TweenHandle tween = Linear(1.0f, 1.0f);
    Frames(1);
    // Value stands at 0.25 here; the four frames that follow would take it to 1 if the tween still
    // ran.
    tween.Kill();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
    // A second kill through a spent handle does nothing, so OnKill stays at one run.
    tween.Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenKill, kill_completing_jumps_to_the_end_and_runs_on_complete) {
    TweenHandle tween = Linear(1.0f, 1.0f);
    Frames(1);
    tween.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
}

// No frame runs here, so the kill itself has to read the start value: 5 plus the relative 2 gives
// 7.
TEST_F(TweenKill, kill_completing_a_tween_that_never_ran_starts_and_ends_it) {
    value = 5.0f;
    Linear(2.0f, 1.0f).SetRelative().Kill(true);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenKill, kill_inside_its_own_update_stops_it_at_once) {
    int setterCalls = 0;
    // Declared before it is assigned because OnUpdate captures it by reference and needs the
    // finished handle by the first frame.
    TweenHandle tween;
    tween = Tween::To([this] { return value; },
                      [&](float v) {
                          value = v;
                          ++setterCalls;
                      },
                      1.0f, 1.0f)
                .OnUpdate([&] { tween.Kill(); })
                .OnComplete([&] { ++completions; });
    Frames(4);
    // OnUpdate runs after the setter, so the first frame writes once and the kill stops the other
    // three.
    EXPECT_EQ(setterCalls, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenKill, a_tween_killed_by_an_earlier_callback_in_the_same_update_does_not_run) {
    TweenHandle later;
    // Created first, so it is updated first: at 0.25 s it kills the later tween before that one's
    // first step, and value stays 0.
    Tween::DelayedCall(0.25f, [&] { later.Kill(); });
    later = Linear(1.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(kills, 1);
}

// What the game's components do: stop the running tween where it stands before starting the next.
struct Blinker {
    // The first call kills through an empty handle, which does nothing. A replacement reads its
    // start from alpha, so the kill must not jump to the old end. The lambdas hold this, so the
    // Blinker must stay in place while a fade runs.
    void FadeTo(float alpha) {
        fade.Kill();
        fade = Tween::To([this] { return this->alpha; }, [this](float a) { this->alpha = a; }, alpha, 1.0f)
                   .OnComplete([this] { ++completedFades; });
    }

    TweenHandle fade;
    float alpha = 0.0f;
    int completedFades = 0;
};

TEST_F(TweenKill, an_owner_replacing_its_tween_continues_from_where_the_old_one_stood) {
    Blinker blinker;
    blinker.FadeTo(1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(blinker.alpha, 0.75f);
    blinker.FadeTo(0.0f);
    Frames(1);
    // No ease is set, so OutQuad applies: the first fade reaches 1 - 0.5 * 0.5 = 0.75 at half
    // time. The second starts there; OutQuad(0.25) is 0.4375, which leaves about 0.42.
    EXPECT_FLOAT_EQ(blinker.alpha, 0.75f - 0.75f * EvaluateEase(Ease::OutQuad, 0.25f));
    Frames(3);
    EXPECT_EQ(blinker.alpha, 0.0f);
    EXPECT_EQ(blinker.completedFades, 1);
}

TEST_F(TweenKill, kill_by_target_kills_only_that_targets_tweens) {
    int button = 0;
    int other = 0;
    float otherValue = 0.0f;
    Linear(1.0f, 1.0f).SetTarget(&button);
    // Still waiting out its delay at the kill, yet it is counted in the returned 2 and runs
    // OnKill.
    Linear(1.0f, 1.0f).SetTarget(&button).SetDelay(5.0f);
    Tween::To([&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.0f, 1.0f).SetTarget(&other);
    Frames(1);
    EXPECT_EQ(Tween::KillByTarget(&button), 2u);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_GT(otherValue, 0.5f);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::KillByTarget(&button), 0u);
    EXPECT_EQ(Tween::KillByTarget(nullptr), 0u);
}

TEST_F(TweenKill, a_tween_whose_target_died_never_touches_it_again_and_runs_no_callback) {
    struct Box {
        float alpha = 0.0f;
    };
    auto box = std::make_shared<Box>();
    int setterCallsAfterDeath = 0;
    bool dead = false;
    // The weak pointers keep the tween from holding the box alive. The getter dereferences lock()
    // unchecked, so reading it after the box died would dereference null.
    Tween::To([box = std::weak_ptr<Box>(box)] { return box.lock()->alpha; },
              [&, box = std::weak_ptr<Box>(box)](float a) {
                  // Counted before the lock, so a late call shows up even though it would write
                  // nothing.
                  if (dead) ++setterCallsAfterDeath;
                  if (auto alive = box.lock()) alive->alpha = a;
              },
              1.0f, 1.0f)
        .SetTarget(box)
        .OnComplete([&] { ++completions; })
        .OnKill([&] { ++kills; });
    Frames(1);
    box.reset();
    dead = true;
    Frames(4);
    EXPECT_EQ(setterCallsAfterDeath, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenKill, a_tween_on_a_destroyed_engine_object_stops) {
    Services services;
    auto object = GameObject::CreateDetached(services, "Hand");
    Transform& transform = object->GetTransform();
    int setterCalls = 0;
    // Both lambdas hold a plain reference into the object, so no step may run once it is
    // destroyed. The target pairs the transform's address with the object whose life is watched.
    Tween::To([&transform] { return transform.LocalPosition(); },
              [&](Vector3 p) {
                  ++setterCalls;
                  transform.SetLocalPosition(p);
              },
              Vector3(0.0f, 10.0f, 0.0f), 1.0f)
        .SetTarget(TweenTarget(&transform, *object));
    Frames(1);
    EXPECT_EQ(setterCalls, 1);
    object.reset();
    Frames(4);
    EXPECT_EQ(setterCalls, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

struct IHighlight {
    virtual ~IHighlight() = default;
};

// An interface first, so the component's address is not that of its engine-object part.
class Highlight : public IHighlight, public Component {};

TEST_F(TweenKill, a_component_target_is_keyed_by_its_own_address_and_watched_for_death) {
    Services services;
    auto object = GameObject::CreateDetached(services, "Button");
    Highlight& highlight = object->AddComponent<Highlight>();
    Linear(1.0f, 1.0f).SetTarget(highlight);
    Linear(1.0f, 1.0f).SetTarget(highlight).SetDelay(0.5f);
    // Finds both tweens by the Highlight address, including the one still in its delay. Neither
    // has run a frame, so value is still 0 for the next tween.
    EXPECT_EQ(Tween::KillByTarget(&highlight), 2u);
    Linear(1.0f, 1.0f).SetTarget(highlight);
    Frames(1);
    object.reset();
    Frames(1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenKill, disposing_the_owners_bag_kills_without_completing) {
    CompositeDisposable owned;
    Linear(1.0f, 1.0f).AddTo(owned);
    Frames(1);
    owned.Dispose();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenKill, a_throwing_callback_is_logged_and_kills_only_its_tween) {
    LogCapture log;
    float other = 0.0f;
    Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f).OnUpdate([] {
        throw std::runtime_error("label was removed");
    });
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(log.Contains("label was removed"));
    // One entry after two frames: the tween died at its first throw and did not throw again, while
    // the other went on to 0.5.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TweenKill, a_runner_going_away_ends_its_tweens_quietly) {
    TweenHandle survivor;
    {
        // Declared before the scope, so it is destroyed after it. The inner scope makes it
        // current, which is why Linear joins this runner and not the fixture's.
        TweenRunner shortLived;
        CurrentTweenRunnerScope inner(shortLived);
        survivor = Linear(1.0f, 1.0f);
    }
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(kills, 0);
    // The handle outlives its runner; a completing kill then has nothing to finish and leaves
    // value at 0.
    survivor.Kill(true);
    EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine::testing
