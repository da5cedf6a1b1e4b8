/*
 * Builds tweens that animate UI components. Each function supplies a getter and a setter for one
 * property, and OnComponent attaches the resulting tween to the component's object and marks the
 * component as its target.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tween {

namespace {

// On the runner of the component's world, targeting the component and dying with it.
template <class T, class Make>
TweenHandle OnComponent(T& component, Make&& make) {
    return MakeFor(component.GetGameObject(), [&] { return make().SetTarget(TweenTarget(component)); });
}

}  // namespace

TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration) {
    return OnComponent(group, [&] {
        // The lambdas hold the group by reference, so the tween must not run after the group is
        // gone; going through OnComponent ties the two together.
        return Fade([&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); },
                    endAlpha, duration);
    });
}

TweenHandle Fade(Graphic& graphic, float endAlpha, float duration) {
    return OnComponent(graphic, [&] {
        return Fade([&graphic] { return graphic.Alpha(); },
                    [&graphic](float alpha) { graphic.SetAlpha(alpha); }, endAlpha, duration);
    });
}

TweenHandle AnchoredMove(RectTransform& rect, Vector2 endAnchoredPosition, float duration) {
    return OnComponent(rect, [&] {
        // Works in canvas units relative to the anchors, unlike Move, which takes screen pixels.
        return To([&rect] { return rect.AnchoredPosition(); },
                  [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, endAnchoredPosition, duration);
    });
}

TweenHandle Move(RectTransform& rect, Vector2 endScreenPosition, float duration) {
    return OnComponent(rect, [&] {
        // Each step goes through SetPosition, which converts the pixel position with the parent's
        // matrix at that moment and stores it as an anchored position.
        return To([&rect] { return rect.Position(); }, [&rect](Vector2 p) { rect.SetPosition(p); },
                  endScreenPosition, duration);
    });
}

}  // namespace engine::Tween
