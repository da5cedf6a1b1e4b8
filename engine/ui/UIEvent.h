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

    // The handler takes the value or nothing; disposing the handle removes it. Owners as for Subscribe.
    template <class Handler>
    [[nodiscard]] DisposablePtr AddListener(Handler&& handler) const {
        return this->Subscribe(std::forward<Handler>(handler));
    }
    // Removed when the owner is destroyed.
    template <class Handler>
    DisposablePtr AddListener(Object& owner, Handler&& handler) const {
        return this->Subscribe(owner, std::forward<Handler>(handler));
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

    [[nodiscard]] DisposablePtr SubscribeObserver(Observer<T> observer) const override {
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

    // Ends when disposed, or when the event removed every listener or died, so an owner's bag can drop it.
    class Handle final : public IDisposable {
    public:
        Handle(std::weak_ptr<ListenerList> list, std::weak_ptr<Listener> listener)
            : list(std::move(list)), listener(std::move(listener)) {}

        void Dispose() override {
            const auto live = listener.lock();
            listener.reset();
            if (!live || live->removed) return;
            live->removed = true;
            if (const auto liveList = list.lock()) std::erase(liveList->entries, live);
        }
        bool IsDisposed() const override {
            const auto live = listener.lock();
            return !live || live->removed;
        }

    private:
        std::weak_ptr<ListenerList> list;
        std::weak_ptr<Listener> listener;
    };

    static DisposablePtr Add(const std::shared_ptr<ListenerList>& list, Observer<T> observer) {
        auto listener = std::make_shared<Listener>(Listener{std::move(observer.onNext)});
        list->entries.push_back(listener);
        return std::make_shared<Handle>(list, listener);
    }

    std::shared_ptr<ListenerList> list = std::make_shared<ListenerList>();
};

}  // namespace engine
