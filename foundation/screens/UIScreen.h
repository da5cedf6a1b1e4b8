#pragma once

// The base of every screen: shows and hides its panel by fading the canvas group of its own object,
// with events around each fade. It never changes its object's active state.

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/Unit.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

// What kind of panel a screen is; only popups are tracked by the screens controller.
namespace Game::UI::Enum {

enum class ScreenType : std::int32_t {
    Screen = 0,
    Popup = 1,
    Element = 2,
};

inline std::span<const engine::EnumName<ScreenType>> DescribeEnum(ScreenType) {
    static constexpr engine::EnumName<ScreenType> names[] = {
        {"Screen", ScreenType::Screen},
        {"Popup", ScreenType::Popup},
        {"Element", ScreenType::Element},
    };
    return names;
}

}  // namespace Game::UI::Enum

namespace Game::UI {

class UIScreen : public engine::Component {
public:
    // A screen that also takes part in per-frame phases names them.
    explicit UIScreen(engine::Phase phases = engine::Phase::None) : engine::Component(phases) {}

    // Authored with the content.
    Enum::ScreenType ScreenType = Enum::ScreenType::Popup;
    float openTime = 0.4f;
    float openDelay = 0.0f;
    float closeTime = 0.4f;
    float closeDelay = 0.0f;

    // The authored fields every screen has; a derived screen's table starts with them.
    static void DescribeFields(engine::FieldTable<UIScreen>& t) {
        t.Field("ScreenType", &UIScreen::ScreenType)
            .Field("openTime", &UIScreen::openTime)
            .Field("openDelay", &UIScreen::openDelay)
            .Field("closeTime", &UIScreen::closeTime)
            .Field("closeDelay", &UIScreen::closeDelay)
            .Method("Open", &UIScreen::Open)
            .Method("Close", &UIScreen::Close);
    }

    const engine::IObservable<engine::Unit>& OnScreenOpenStart() const { return _onScreenOpenStart; }
    const engine::IObservable<engine::Unit>& OnScreenOpenEnd() const { return _onScreenOpenEnd; }
    const engine::IObservable<engine::Unit>& OnScreenCloseStart() const { return _onScreenCloseStart; }
    const engine::IObservable<engine::Unit>& OnScreenCloseEnd() const { return _onScreenCloseEnd; }
    // True from the end of an open fade to the end of a close fade.
    bool IsOpen() const { return _isOpen; }

    // Stops the running fade, then fades in from alpha 0 after openDelay on unscaled time; input is
    // let in at the end. Replays in any state.
    void Open();
    // Stops the running fade, shuts input out at once, then fades out from alpha 1 after closeDelay on
    // scaled time. Replays in any state.
    void Close();

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    // The group is looked up on first use, so a screen can be opened before it has awoken.
    engine::CanvasGroup& Group();
    void EndOpen();
    void EndClose();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::TweenHandle fadeTween;
    bool _isOpen = false;
    engine::ReactiveCommand<> _onScreenOpenStart;
    engine::ReactiveCommand<> _onScreenOpenEnd;
    engine::ReactiveCommand<> _onScreenCloseStart;
    engine::ReactiveCommand<> _onScreenCloseEnd;
};

}  // namespace Game::UI
