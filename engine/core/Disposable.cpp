#include "engine/core/Disposable.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> onDispose) : onDispose(std::move(onDispose)) {}

    void Dispose() override {
        if (disposed) return;
        disposed = true;
        // Moved out first so a re-entrant Dispose from inside the action is a no-op.
        auto action = std::move(onDispose);
        onDispose = nullptr;
        if (action) action();
    }

    bool IsDisposed() const override { return disposed; }

private:
    std::function<void()> onDispose;
    bool disposed = false;
};

}  // namespace

DisposablePtr MakeDisposable(std::function<void()> onDispose) {
    return std::make_shared<ActionDisposable>(std::move(onDispose));
}

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(DisposablePtr disposable) {
    if (!disposable) throw std::invalid_argument("CompositeDisposable::Add: the disposable is null");
    if (disposed) {
        disposable->Dispose();
        return;
    }
    if (items.size() >= dropThreshold) DropDisposedEntries();
    items.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Taken out first: a disposed entry may add to or clear this bag while we iterate.
    std::vector<DisposablePtr> taken;
    taken.swap(items);
    dropThreshold = 16;
    // Every entry is released even if one throws; the first error then propagates.
    std::exception_ptr firstError;
    for (const auto& item : taken) {
        try {
            item->Dispose();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

void CompositeDisposable::Dispose() {
    if (disposed) return;
    disposed = true;
    Clear();
}

void CompositeDisposable::DropDisposedEntries() {
    // Long-lived owners keep adding one-shot subscriptions; without this the bag only grows.
    std::erase_if(items, [](const DisposablePtr& item) { return item->IsDisposed(); });
    dropThreshold = std::max<std::size_t>(16, items.size() * 2);
}

}  // namespace engine
