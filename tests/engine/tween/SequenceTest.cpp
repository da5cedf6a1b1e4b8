/*
 * Builds sequences of tweens, intervals and callbacks and checks what has moved or been called
 * after a given number of frames. Steps are placed on one timeline before it first plays;
 * advancing the runner then starts a tween when its place is reached, so it begins from the value
 * its predecessor left. Expected values rest on linear tweens and the quarter-second default
 * frame, so four frames are one second. Later tests cover loops, killing, nested sequences and
 * errors made while building.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

class SequenceTiming : public TweenFixture {
protected:
    // Holds the target by reference, so the variable has to outlive the tween.
    TweenHandle LinearTo(float& target, float end, float duration) {
        return Tween::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    void Log(const std::string& what) { events.push_back(what); }

    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> events;
};

TEST_F(SequenceTiming, append_join_interval_and_callback_play_on_one_timeline) {
    Sequence sequence = Tween::NewSequence();
    // On the timeline a rises from 0 to 1 s with b beside it until 0.5 s, the gap ends at 1.5 s
    // where the callback sits, and a falls from 1.5 to 2 s. Join shares the start of the step
    // before it, and the gap follows the longer of the two.
    sequence.Append(LinearTo(a, 1.0f, 1.0f))
        .Join(LinearTo(b, 2.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Log("callback"); })
        .Append(LinearTo(a, 0.0f, 0.5f));
    sequence.OnComplete([this] { Log("complete"); });

    Frames(1);  // 0.25
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Frames(3);  // 1.0: first tween done, interval begins
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_TRUE(events.empty());
    Frames(2);  // 1.5: the callback, then the last tween starts from where the first ended
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
    EXPECT_EQ(a, 1.0f);
    Frames(1);  // 1.75
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(1);  // 2.0
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, a_nested_tween_starts_from_the_value_its_predecessor_left) {
    Color label{1.0f, 1.0f, 1.0f, 0.0f};
    const auto get = [&label] { return label; };
    const auto set = [&label](Color c) { label = c; };
    // If start values were read while building, the second fade would run from 0 to 0 and alpha at
    // 1.5 s would be 0 instead of 0.5.
    Sequence warning = Tween::NewSequence();
    warning.Append(Tween::Fade(get, set, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::Fade(get, set, 0.0f, 1.0f).SetEase(Ease::Linear));
    Frames(4);
    EXPECT_EQ(label.a, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(label.a, 0.5f);
    Frames(2);
    EXPECT_EQ(label.a, 0.0f);
}

TEST_F(SequenceTiming, a_long_frame_passes_every_step_in_order) {
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 0.5f).OnComplete([this] { Log("first done"); }))
        .AppendCallback([this] { Log("between"); })
        .Append(LinearTo(a, 3.0f, 0.5f).OnComplete([this] { Log("second done"); }));
    sequence.OnComplete([this] { Log("sequence done"); });
    // One 5 s frame covers the whole 1 s timeline, yet no step may be dropped or swapped.
    Frames(1, 5.0);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first done", "between", "second done", "sequence done"}));
}

TEST_F(SequenceTiming, insert_places_at_an_absolute_time_and_nested_delays_count) {
    Sequence sequence = Tween::NewSequence();
    // The delay moves b to the span from 0.5 to 1 s, so at 0.75 s it is halfway, just as the
    // callback is due; a is halfway at 1.5 s.
    sequence.Insert(1.0f, LinearTo(a, 1.0f, 1.0f))
        .Insert(0.0f, LinearTo(b, 1.0f, 0.5f).SetDelay(0.5f))
        .InsertCallback(0.75f, [this] { Log("at 0.75"); });
    Frames(2);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"at 0.75"});
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTiming, a_nested_tween_reports_updates_only_while_it_moves) {
    int shortUpdates = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 2.0f)).Join(LinearTo(b, 1.0f, 0.5f).OnUpdate([&] { ++shortUpdates; }));
    Frames(8);
    // The short tween moves in two frames, at 0.25 and 0.5 s; the six frames after it must not
    // count.
    EXPECT_EQ(shortUpdates, 2);
}

TEST_F(SequenceTiming, tweens_play_in_timeline_order_whatever_order_they_were_placed_in) {
    Sequence sequence = Tween::NewSequence();
    // The later step is placed first: a must still rise during the first second and fall during
    // the next, with the fall starting from 1.
    sequence.Insert(1.0f, LinearTo(a, 0.0f, 1.0f)).Insert(0.0f, LinearTo(a, 1.0f, 1.0f));
    Frames(4);
    EXPECT_EQ(a, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(2);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceTiming, a_sequence_delay_holds_the_whole_timeline) {
    Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([this] { Log("start"); }).Append(LinearTo(a, 1.0f, 1.0f));
    sequence.SetDelay(1.0f);
    Frames(3);
    EXPECT_TRUE(events.empty());
    Frames(2);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(SequenceTiming, restart_loops_rewind_the_nested_tweens_and_rerun_callbacks) {
    int callbacks = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([&] { ++callbacks; }).Append(LinearTo(a, 1.0f, 1.0f));
    sequence.SetLoops(2);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Now 1.5 s in, halfway through the second pass: without the rewind to 0, a would run from 1
    // to 1 and read 1.
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(callbacks, 2);
    Frames(2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, yoyo_loops_play_the_timeline_backwards) {
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 1.0f)).Append(LinearTo(b, 1.0f, 1.0f));
    // Playing forwards takes 2 s, then the order is reversed: b falls from 2 to 3 s and a from 3
    // to 4 s, so b is 0.5 at 2.5 s and a is 0.5 at 3.5 s.
    sequence.SetLoops(2, LoopType::Yoyo);
    Frames(8);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(a, 1.0f);
    Frames(4);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(2);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, killing_a_sequence_leaves_its_tweens_where_they_stand) {
    int nestedCompletions = 0;
    int nestedKills = 0;
    Sequence sequence = Tween::NewSequence();
    sequence
        .Append(
            LinearTo(a, 1.0f, 1.0f).OnComplete([&] { ++nestedCompletions; }).OnKill([&] { ++nestedKills; }))
        .Append(LinearTo(b, 1.0f, 1.0f).OnComplete([&] { ++nestedCompletions; }));
    sequence.OnComplete([this] { Log("complete"); });
    Frames(2);
    sequence.Kill();
    Frames(8);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(nestedCompletions, 0);
    // Killing the sequence reaches the nested tween too, so its OnKill runs once although nothing
    // completed.
    EXPECT_EQ(nestedKills, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTiming, killing_a_sequence_completing_runs_every_remaining_step) {
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 1.0f))
        .AppendCallback([this] { Log("callback"); })
        .Append(LinearTo(b, 2.0f, 1.0f));
    sequence.OnComplete([this] { Log("complete"); });
    Frames(1);
    // Passing true goes to the end by way of the steps still to come, so the callback runs before
    // completion and b arrives although it had not started.
    sequence.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTiming, a_callback_may_kill_its_own_sequence) {
    Sequence sequence = Tween::NewSequence();
    // The kill happens while the runner is working through this sequence; the tween at the same
    // place on the timeline must not move afterwards.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(LinearTo(a, 1.0f, 1.0f));
    Frames(4);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, a_nested_tween_whose_target_died_is_skipped_and_the_rest_plays_on) {
    auto owner = std::make_shared<int>(0);
    Sequence sequence = Tween::NewSequence();
    // The sequence must not keep the owner alive: once the last shared pointer goes, a stays at
    // 0.25 while b still finishes.
    sequence.Append(LinearTo(a, 1.0f, 1.0f).SetTarget(owner)).Join(LinearTo(b, 1.0f, 1.0f));
    Frames(1);
    owner.reset();
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTiming, kill_by_target_reaches_into_sequences) {
    int button = 0;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(LinearTo(a, 1.0f, 1.0f).SetTarget(&button)).Join(LinearTo(b, 1.0f, 1.0f));
    Frames(1);
    // Just the matching nested tween is stopped and counted; the sequence and b go on.
    EXPECT_EQ(runner.KillByTarget(&button), 1u);
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTiming, sequences_nest) {
    Sequence inner = Tween::NewSequence();
    inner.Append(LinearTo(a, 1.0f, 0.5f)).Append(LinearTo(a, 0.0f, 0.5f));
    Sequence outer = Tween::NewSequence();
    outer.Append(inner).Append(LinearTo(b, 1.0f, 1.0f));
    Frames(2);
    EXPECT_EQ(a, 1.0f);
    Frames(2);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTiming, building_errors_name_the_operation) {
    Sequence started = Tween::NewSequence();
    started.AppendInterval(1.0f);
    Frames(1);
    EXPECT_THROW(started.AppendInterval(1.0f), std::logic_error);

    TweenHandle playing = LinearTo(a, 1.0f, 1.0f);
    Frames(1);
    Sequence fresh = Tween::NewSequence();
    try {
        fresh.Append(playing);
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Sequence Append: the tween has already started"),
                  std::string::npos);
    }
    // An endless tween has no end for later steps to follow, and a sequence cannot contain itself.
    EXPECT_THROW(fresh.Append(LinearTo(b, 1.0f, 1.0f).SetLoops(-1)), std::invalid_argument);
    EXPECT_THROW(fresh.Append(fresh), std::invalid_argument);
    TweenHandle placed = LinearTo(b, 1.0f, 1.0f);
    // Accepted even after the refused calls above; a tween that has a place in one sequence cannot
    // then be given one in another.
    fresh.Append(placed);
    EXPECT_THROW(Tween::NewSequence().Append(placed), std::logic_error);
    EXPECT_THROW(fresh.Append(TweenHandle()), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
