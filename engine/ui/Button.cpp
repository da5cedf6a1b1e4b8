/*
 * Sends pointer clicks and calls from code through the same Press, with AcceptsPointer checked
 * only on the pointer's way in.
 */
#include "engine/ui/Button.h"

#include "engine/fields/FieldTable.h"

namespace engine {

void Button::Press() {
    authoredClick.Invoke();
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) Press();
}

void Button::DescribeFields(FieldTable<Button>& table) {
    table.Inherit<Selectable>().Property("onClick", &Button::AuthoredClick, &Button::SetAuthoredClick);
}

}  // namespace engine
