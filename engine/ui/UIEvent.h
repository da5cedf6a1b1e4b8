#pragma once

// The event a control raises (a click, a new value): listeners are added and removed all at once by
// the control's owner, and code may raise it as if the player had. It is also an observable, so the
// reactive operators apply: button.OnClick().First().Subscribe(...).
// An invoke calls the listeners present when it began, in the order they were added; one removed
// meanwhile is skipped, and invokes may nest.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

namespace engine {

template <class T = Unit>
class UIEvent final : public IObservable<T> {
public:
    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;
    ~UIEvent() override { RemoveAllListeners(); }

    // The handler takes the value or nothing; disposing the handle removes it.
    template <class Handler>
    DisposablePtr AddListener(Handler&& handler) const {
        return this->Subscribe(std::forward<Handler>(handler));
    }
    void RemoveAllListeners() {
        for (const auto& listener : list->entries) listener->removed = true;
        list->entries.clear();
    }
    std::size_t ListenerCount() const { return list->entries.size(); }

    void Invoke(const T& value) const {
        const auto snapshot = list->entries;
        for (const auto& listener : snapshot) {
            if (!listener->removed) listener->handler(value);
        }
    }
    void Invoke() const requires std::same_as<T, Unit> { Invoke(Unit{}); }

    DisposablePtr SubscribeObserver(Observer<T> observer) const override {
        return Add(list, std::move(observer));
    }
    Observable<T> AsObservable() const override {
        return Observable<T>([list = list](Observer<T> observer) { return Add(list, std::move(observer)); });
    }

private:
    struct Listener {
        std::function<void(const T&)> handler;
        bool removed = false;
    };
    struct ListenerList {
        std::vector<std::shared_ptr<Listener>> entries;
    };

    static DisposablePtr Add(const std::shared_ptr<ListenerList>& list, Observer<T> observer) {
        auto listener = std::make_shared<Listener>(Listener{std::move(observer.onNext)});
        list->entries.push_back(listener);
        return MakeDisposable(
            [weakList = std::weak_ptr<ListenerList>(list), weakListener = std::weak_ptr<Listener>(listener)] {
                const auto liveListener = weakListener.lock();
                if (!liveListener) return;
                liveListener->removed = true;
                if (const auto liveList = weakList.lock()) std::erase(liveList->entries, liveListener);
            });
    }

    std::shared_ptr<ListenerList> list = std::make_shared<ListenerList>();
};

}  // namespace engine
