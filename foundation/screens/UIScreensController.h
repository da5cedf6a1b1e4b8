#pragma once

// The registry of the screens placed below it, by concrete type: opens and closes them by type, keeps
// the list of open popups behind HasOpenedWindows and re-publishes the screens' events.

#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/screens/UIScreen.h"

namespace Game::UI {

class UIScreensController final : public engine::Component {
public:
    // Nothing of it is authored.
    static void DescribeFields(engine::FieldTable<UIScreensController>&) {}

    // The registered screen of that concrete type, opened; null (and nothing opened) when none is.
    UIScreen* Open(std::type_index type);
    template <class T>
    T* Open() {
        static_assert(std::is_base_of_v<UIScreen, T>, "Open<T>: T must be a screen");
        return static_cast<T*>(Open(std::type_index(typeid(T))));
    }
    // Closes the registered screen of that concrete type, if any.
    void Close(std::type_index type);
    template <class T>
    void Close() {
        static_assert(std::is_base_of_v<UIScreen, T>, "Close<T>: T must be a screen");
        Close(std::type_index(typeid(T)));
    }
    // Closes every listed popup, in list order.
    void CloseAll();

    // Whether any popup is listed as open; false at creation.
    const engine::IReadOnlyReactiveProperty<bool>& HasOpenedWindows() const { return _hasOpenedWindows; }
    const engine::IObservable<engine::Ref<UIScreen>>& OnScreenOpenStart() const { return _onScreenOpenStart; }
    const engine::IObservable<engine::Ref<UIScreen>>& OnScreenOpenEnd() const { return _onScreenOpenEnd; }
    const engine::IObservable<engine::Ref<UIScreen>>& OnScreenCloseStart() const {
        return _onScreenCloseStart;
    }
    const engine::IObservable<engine::Ref<UIScreen>>& OnScreenCloseEnd() const { return _onScreenCloseEnd; }

protected:
    // Registers the screens below that are active now, in hierarchy order, before any of them starts.
    void Awake() override;

private:
    // False when another screen of the same concrete type is registered already.
    bool Register(UIScreen& screen);
    void HandleOpenStart(const engine::Ref<UIScreen>& screen);
    void HandleCloseStart(const engine::Ref<UIScreen>& screen);
    void RefreshHasOpenedWindows();

    std::unordered_map<std::type_index, engine::Ref<UIScreen>> _screens;
    std::vector<engine::Ref<UIScreen>> _openedPopups;
    engine::ReactiveProperty<bool> _hasOpenedWindows{false};
    engine::ReactiveCommand<engine::Ref<UIScreen>> _onScreenOpenStart;
    engine::ReactiveCommand<engine::Ref<UIScreen>> _onScreenOpenEnd;
    engine::ReactiveCommand<engine::Ref<UIScreen>> _onScreenCloseStart;
    engine::ReactiveCommand<engine::Ref<UIScreen>> _onScreenCloseEnd;
};

}  // namespace Game::UI
