/*
 * Tests the two building blocks of cleanup: MakeDisposable, which wraps an action that runs at
 * most once, and CompositeDisposable, a bag that disposes its entries when it is cleared, disposed
 * or destroyed. Several cases aim at awkward moments, when an entry clears its own bag, adds to it
 * or throws while the bag is being cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Disposable.h"

namespace engine {
namespace {

struct CountingDisposables {
    // The action captures this, so the counter must outlive the disposables it makes. The tests
    // declare it before the bag, and locals are destroyed in reverse order.
    DisposablePtr Make() {
        return MakeDisposable([this] { ++disposed; });
    }
    int disposed = 0;
};

TEST(MakeDisposable, RunsItsActionOnceHowEverOftenDisposed) {
    CountingDisposables counter;
    const auto disposable = counter.Make();
    EXPECT_FALSE(disposable->IsDisposed());
    disposable->Dispose();
    disposable->Dispose();
    EXPECT_EQ(counter.disposed, 1);
    EXPECT_TRUE(disposable->IsDisposed());
}

TEST(MakeDisposable, DisposingItselfFromItsActionIsHarmless) {
    int runs = 0;
    DisposablePtr self;
    self = MakeDisposable([&] {
        ++runs;
        // Without the once-only rule this call would run the action again and recurse without end.
        self->Dispose();
    });
    self->Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(CompositeDisposable, ClearDisposesEverythingAndStaysUsable) {
    CountingDisposables counter;
    CompositeDisposable bag;
    bag.Add(counter.Make());
    bag.Add(counter.Make());
    bag.Clear();
    EXPECT_EQ(counter.disposed, 2);
    EXPECT_EQ(bag.Count(), 0u);

    bag.Add(counter.Make());
    EXPECT_EQ(counter.disposed, 2) << "an addition after Clear is kept, not disposed";
    bag.Clear();
    EXPECT_EQ(counter.disposed, 3);
}

TEST(CompositeDisposable, ClearFromInsideOneOfItsOwnEntriesIsSafe) {
    CountingDisposables counter;
    CompositeDisposable bag;
    // This Clear runs inside the one below. The counted entry must still be disposed exactly once,
    // whichever of the two calls gets to it.
    bag.Add(MakeDisposable([&] { bag.Clear(); }));
    bag.Add(counter.Make());
    bag.Clear();
    EXPECT_EQ(counter.disposed, 1);
    bag.Add(counter.Make());
    EXPECT_EQ(bag.Count(), 1u);
}

TEST(CompositeDisposable, AnEntryAddedWhileClearingIsKeptForTheNextClear) {
    CountingDisposables counter;
    CompositeDisposable bag;
    // If Clear also worked through new arrivals, an entry that keeps adding another would never
    // let it finish.
    bag.Add(MakeDisposable([&] { bag.Add(counter.Make()); }));
    bag.Clear();
    EXPECT_EQ(counter.disposed, 0);
    EXPECT_EQ(bag.Count(), 1u);
    bag.Clear();
    EXPECT_EQ(counter.disposed, 1);
}

TEST(CompositeDisposable, ABagInABagIsDisposedWithItsOuterBag) {
    CountingDisposables counter;
    CompositeDisposable outer;
    const auto inner = std::make_shared<CompositeDisposable>();
    inner->Add(counter.Make());
    outer.Add(inner);
    outer.Clear();
    EXPECT_EQ(counter.disposed, 1);
    EXPECT_TRUE(inner->IsDisposed());
}

TEST(CompositeDisposable, AfterDisposeAnAdditionIsDisposedAtOnce) {
    CountingDisposables counter;
    CompositeDisposable bag;
    // Dispose closes the bag for good, where Clear leaves it open to additions.
    bag.Dispose();
    bag.Add(counter.Make());
    EXPECT_EQ(counter.disposed, 1);
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposable, DestroyingTheBagDisposesItsEntries) {
    CountingDisposables counter;
    {
        CompositeDisposable bag;
        bag.Add(counter.Make());
    }
    EXPECT_EQ(counter.disposed, 1);
}

TEST(CompositeDisposable, DropsEntriesDisposedElsewhereSoALongLivedBagDoesNotGrow) {
    CompositeDisposable bag;
    for (int i = 0; i < 1000; ++i) {
        const auto oneShot = MakeDisposable(nullptr);
        bag.Add(oneShot);
        oneShot->Dispose();
    }
    // A small bound rather than zero leaves the bag free to drop ended entries in batches.
    EXPECT_LE(bag.Count(), 32u);
}

TEST(CompositeDisposable, AThrowingEntryDoesNotKeepTheOthersAlive) {
    CountingDisposables counter;
    CompositeDisposable bag;
    bag.Add(counter.Make());
    // Placed between two counted entries, so the count of 2 shows that both are disposed whether
    // the bag works forwards or backwards, and that the exception still reaches the caller.
    bag.Add(MakeDisposable([] { throw std::runtime_error("dispose failed"); }));
    bag.Add(counter.Make());
    EXPECT_THROW(bag.Clear(), std::runtime_error);
    EXPECT_EQ(counter.disposed, 2);
}

TEST(CompositeDisposable, RejectsANullEntryWithAMessage) {
    CompositeDisposable bag;
    try {
        bag.Add(nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "CompositeDisposable::Add: the disposable is null");
    }
}

}  // namespace
}  // namespace engine
