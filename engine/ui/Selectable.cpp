/*
 * Joins a control's own flag with the canvas groups' effect; the groups are not consulted when the
 * flag is already off.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectAt(GetGameObject()).interactable;
}

void Selectable::DescribeFields(FieldTable<Selectable>& table) {
    table.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

}  // namespace engine
