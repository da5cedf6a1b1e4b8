/*
 * Checks how a subject delivers values while its handlers change it. OnNext calls the handlers
 * subscribed when it began, in subscription order, skips those disposed before their turn, and
 * leaves later additions for the next raise. Most cases are a table: each arranges named handlers
 * in a fresh scene, raises some values and compares one shared log. The other tests cover
 * exceptions, destruction from a handler, completion, disposal, and commands that raise through
 * Execute.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/Subject.h"

namespace engine {
namespace {

// Named handlers on a subject that log "name:value" and may act on the subject as they run.
struct RaiseScene {
    // The entry is logged before alsoDo runs, so the output of a nested raise follows the entry
    // that caused it. The handle is stored under the name, which lets one handler dispose another
    // by name; adding the same name again would replace the stored handle.
    void Add(const std::string& name, std::function<void(int)> alsoDo = nullptr) {
        subscriptions[name] = subject.Subscribe([this, name, alsoDo](int value) {
            log.push_back(name + ":" + std::to_string(value));
            // Calling an empty std::function throws, and handlers added without an extra action
            // have one.
            if (alsoDo) alsoDo(value);
        });
    }

    Subject<int> subject;
    Subject<int> other;
    std::map<std::string, DisposablePtr> subscriptions;
    std::vector<std::string> log;
};

struct RaiseCase {
    std::string name;
    // Runs once on the new scene, before the first raise. Handlers may keep the reference because
    // the scene lives until the test body ends.
    std::function<void(RaiseScene&)> arrange;
    std::vector<int> raises;
    std::vector<std::string> expected;
};

class SubjectRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(SubjectRaise, CallsTheHandlersOfTheSnapshotInSubscriptionOrder) {
    RaiseScene scene;
    GetParam().arrange(scene);
    for (const int value : GetParam().raises) scene.subject.OnNext(value);
    EXPECT_EQ(scene.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubjectRaise,
    ::testing::Values(RaiseCase{"InSubscriptionOrder",
                                [](RaiseScene& s) {
                                    s.Add("a");
                                    s.Add("b");
                                    s.Add("c");
                                },
                                {1},
                                {"a:1", "b:1", "c:1"}},
                      RaiseCase{"AddedDuringARaiseMissesIt",
                                [](RaiseScene& s) {
                                    // Adds "late" just for value 1, so it is subscribed once. It
                                    // misses the raise of 1 that is running and gets 2.
                                    s.Add("a", [&s](int value) {
                                        if (value == 1) s.Add("late");
                                    });
                                },
                                {1, 2},
                                {"a:1", "a:2", "late:2"}},
                      RaiseCase{"DisposedDuringARaiseBeforeItsTurnIsSkipped",
                                [](RaiseScene& s) {
                                    // Looks up "b" when the handler runs, since "b" is not
                                    // subscribed yet at this point.
                                    s.Add("a", [&s](int) { s.subscriptions["b"]->Dispose(); });
                                    s.Add("b");
                                    s.Add("c");
                                },
                                {1},
                                {"a:1", "c:1"}},
                      RaiseCase{"DisposingAnEarlierHandlerKeepsTheRest",
                                [](RaiseScene& s) {
                                    s.Add("a");
                                    // When "b" disposes "a", a handler before the current position
                                    // goes away. The raise must not lose its place: "c" still gets
                                    // 1, and the next raise starts at "b".
                                    s.Add("b", [&s](int) { s.subscriptions["a"]->Dispose(); });
                                    s.Add("c");
                                },
                                {1, 2},
                                {"a:1", "b:1", "c:1", "b:2", "c:2"}},
                      RaiseCase{"AHandlerDisposingItself",
                                [](RaiseScene& s) {
                                    // The handler ends its own subscription while it is running,
                                    // so its captured state has to stay alive until it returns.
                                    s.Add("a", [&s](int) { s.subscriptions["a"]->Dispose(); });
                                    s.Add("b");
                                },
                                {1, 2},
                                {"a:1", "b:1", "b:2"}},
                      RaiseCase{"ANestedRaiseOfTheSameSubject",
                                [](RaiseScene& s) {
                                    // The check for 1 stops endless recursion. The inner raise of
                                    // 2 runs to its end first, so "b" gets 2 before the outer
                                    // raise brings it 1.
                                    s.Add("a", [&s](int value) {
                                        if (value == 1) s.subject.OnNext(2);
                                    });
                                    s.Add("b");
                                },
                                {1},
                                {"a:1", "a:2", "b:2", "b:1"}},
                      RaiseCase{"ANestedRaiseSeesHandlersAddedBeforeItBegan",
                                [](RaiseScene& s) {
                                    s.Add("a", [&s](int value) {
                                        if (value != 1) return;
                                        // The inner raise begins after this line and includes
                                        // "late"; the outer one began before it and does not. That
                                        // is why the log has "late:2" but no "late:1".
                                        s.Add("late");
                                        s.subject.OnNext(2);
                                    });
                                },
                                {1},
                                {"a:1", "a:2", "late:2"}},
                      RaiseCase{"ANestedRaiseOfAnotherSubject",
                                [](RaiseScene& s) {
                                    // Add subscribes only to the main subject, so this handler is
                                    // attached by hand. A raise of 1 becomes 10 on the other
                                    // subject and finishes before "b" has its turn.
                                    s.subscriptions["x"] = s.other.Subscribe(
                                        [&s](int v) { s.log.push_back("x:" + std::to_string(v)); });
                                    s.Add("a", [&s](int value) { s.other.OnNext(value * 10); });
                                    s.Add("b");
                                },
                                {1},
                                {"a:1", "x:10", "b:1"}}),
    [](const ::testing::TestParamInfo<RaiseCase>& info) { return info.param.name; });

TEST(Subject, AnExceptionInAHandlerReachesTheRaiserAndTheSubjectStaysUsable) {
    RaiseScene scene;
    scene.Add("a", [&scene](int value) {
        // Disposing before the throw means the second raise goes to "b" alone. The exception also
        // cuts the first raise short, so "b" logs 2 but never 1.
        scene.subscriptions["a"]->Dispose();
        if (value == 1) throw std::runtime_error("handler failed");
    });
    scene.Add("b");
    EXPECT_THROW(scene.subject.OnNext(1), std::runtime_error);
    scene.subject.OnNext(2);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"a:1", "b:2"}));
}

TEST(Subject, MayBeDestroyedByItsOwnHandler) {
    CompositeDisposable subscriptions;
    // Held by pointer so that a handler can destroy it in the middle of OnNext. The raise must
    // then skip the second handler and return without touching the subject's members. The handlers
    // take no parameter, which Subscribe accepts even though the subject carries an int.
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> log;
    subscriptions.Add(subject->Subscribe([&] {
        log.push_back("destroys");
        subject.reset();
    }));
    subscriptions.Add(subject->Subscribe([&] { log.push_back("skipped"); }));
    subject->OnNext(1);
    EXPECT_EQ(log, (std::vector<std::string>{"destroys"}));
}

TEST(Subject, CompletionReachesCurrentAndLaterSubscribersAndEndsValues) {
    CompositeDisposable subscriptions;
    Subject<int> subject;
    std::vector<std::string> log;
    const auto subscription = subject.Subscribe([&](int value) { log.push_back(std::to_string(value)); },
                                                [&] { log.push_back("end"); });
    subject.OnNext(1);
    subject.OnCompleted();
    // Comes after completion, so no handler may see it.
    subject.OnNext(2);
    subscriptions.Add(
        subject.Subscribe([&](int) { log.push_back("late value"); }, [&] { log.push_back("late end"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"1", "end", "late end"}));
    EXPECT_TRUE(subscription->IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, DisposeAndDestructionEndSubscriptionsWithoutAnEndSignal) {
    std::vector<std::string> log;
    // The handles are declared outside the inner block so they outlive the subject made there.
    // Both ways of ending a subject must mark its handles disposed without calling the end
    // handler.
    DisposablePtr fromDisposed;
    DisposablePtr fromDestroyed;
    Subject<int> disposed;
    {
        Subject<int> destroyed;
        fromDestroyed =
            destroyed.Subscribe([&](int) { log.push_back("value"); }, [&] { log.push_back("end"); });
    }
    fromDisposed = disposed.Subscribe([&](int) { log.push_back("value"); }, [&] { log.push_back("end"); });
    disposed.Dispose();
    disposed.OnNext(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(fromDisposed->IsDisposed());
    EXPECT_TRUE(fromDestroyed->IsDisposed());
    // The subject behind this handle is gone, so Dispose has to work without it.
    fromDestroyed->Dispose();
}

TEST(Subject, AReadOnlyViewSubscribesButCannotRaise) {
    Subject<int> subject;
    const IObservable<int>& view = subject;
    int received = 0;
    const auto subscription = view.Subscribe([&](int value) { received = value; });
    subject.OnNext(7);
    EXPECT_EQ(received, 7);
}

TEST(ReactiveCommand, ExecuteRaisesWithAndWithoutPayload) {
    CompositeDisposable subscriptions;
    ReactiveCommand<> onGameStart;
    ReactiveCommand<float> onDamage;
    int starts = 0;
    float damage = 0.0f;
    subscriptions.Add(onGameStart.Subscribe([&] { ++starts; }));
    subscriptions.Add(onDamage.Subscribe([&](float value) { damage += value; }));
    // A handler without a parameter may watch a command that has a payload. It adds one to starts,
    // and onGameStart adds the other, which gives 2.
    subscriptions.Add(onDamage.Subscribe([&] { ++starts; }));
    onGameStart.Execute();
    onDamage.Execute(2.5f);
    EXPECT_EQ(starts, 2);
    EXPECT_FLOAT_EQ(damage, 2.5f);
}

}  // namespace
}  // namespace engine
