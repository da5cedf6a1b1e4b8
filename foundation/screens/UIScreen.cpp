/*
 * Runs each fade as one tween held in fadeTween, whose completion calls EndOpen or EndClose. Start
 * events and the OnOpen and OnClose hooks run within the call itself, end events only when the
 * fade completes.
 */
#include "foundation/screens/UIScreen.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Game::UI {

void UIScreen::Open() {
    // Both directions share this handle, so a running close fade is stopped before it can compete
    // for the same alpha.
    fadeTween.Kill();
    _onScreenOpenStart.Execute();
    engine::CanvasGroup& group = Group();
    group.SetAlpha(0.0f);
    fadeTween = engine::Tween::Fade(group, 1.0f, openTime)
                    .SetDelay(openDelay)
                    .SetUpdate(engine::TimeKind::Unscaled)
                    .OnComplete([this] { EndOpen(); })
                    .AddTo(OwnedDisposables());
    OnOpen();
}

void UIScreen::Close() {
    fadeTween.Kill();
    _onScreenCloseStart.Execute();
    engine::CanvasGroup& group = Group();
    // Input is shut out before the delay and fade, so a closing screen takes no clicks.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    group.SetAlpha(1.0f);
    fadeTween = engine::Tween::Fade(group, 0.0f, closeTime)
                    .SetDelay(closeDelay)
                    .OnComplete([this] { EndClose(); })
                    .AddTo(OwnedDisposables());
    OnClose();
}

void UIScreen::EndOpen() {
    // Set before the event, so subscribers already see IsOpen as true; input is let in after they
    // have run.
    _isOpen = true;
    _onScreenOpenEnd.Execute();
    engine::CanvasGroup& group = Group();
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
}

void UIScreen::EndClose() {
    engine::CanvasGroup& group = Group();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    _isOpen = false;
    _onScreenCloseEnd.Execute();
}

engine::CanvasGroup& UIScreen::Group() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) {
        throw std::logic_error("UIScreen on '" + GetGameObject().Path() +
                               "' needs a CanvasGroup on its own object");
    }
    return *_canvasGroup;
}

}  // namespace Game::UI
