#include "engine/ui/UITweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tween {

TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Fade([&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); },
                endAlpha, duration)
        .SetTarget(TweenTarget(group));
}

TweenHandle Fade(Graphic& graphic, float endAlpha, float duration) {
    return Fade([&graphic] { return graphic.Alpha(); }, [&graphic](float alpha) { graphic.SetAlpha(alpha); },
                endAlpha, duration)
        .SetTarget(TweenTarget(graphic));
}

TweenHandle AnchoredMove(RectTransform& rect, Vector2 endAnchoredPosition, float duration) {
    return To([&rect] { return rect.AnchoredPosition(); },
              [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, endAnchoredPosition, duration)
        .SetTarget(TweenTarget(rect));
}

TweenHandle Move(RectTransform& rect, Vector2 endScreenPosition, float duration) {
    return To([&rect] { return rect.Position(); }, [&rect](Vector2 p) { rect.SetPosition(p); },
              endScreenPosition, duration)
        .SetTarget(TweenTarget(rect));
}

}  // namespace engine::Tween
