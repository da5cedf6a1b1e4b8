/*
 * Answers where a UI element lies, which canvas holds it, how opaque it is and whether it takes
 * the pointer. Each answer is looked up when asked.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    // The message names the object's actual derived type, not Graphic.
    throw std::logic_error(TypeName(typeid(*this)) + " on '" + GetGameObject().Path() +
                           "' needs a RectTransform on the same object");
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

float Graphic::EffectiveAlpha() const {
    // A colour alpha of 0.5 under a group at 0.5 gives 0.25.
    return color.a * CanvasGroup::EffectAt(GetGameObject()).alpha;
}

bool Graphic::TakesPointerAt(Vector2 screenPoint) const {
    // The flags are tested first, so a disabled graphic without a RectTransform answers false
    // instead of throwing. Alpha plays no part: a fully transparent graphic can still take the
    // pointer.
    return raycastTarget && IsActiveAndEnabled() && GetRectTransform().ContainsScreenPoint(screenPoint) &&
           CanvasGroup::EffectAt(GetGameObject()).blocksRaycasts;
}

void Graphic::DescribeFields(FieldTable<Graphic>& table) {
    table.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

}  // namespace engine
