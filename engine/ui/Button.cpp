#include "engine/ui/Button.h"

#include "engine/fields/FieldTable.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) onClick.Invoke();
}

void Button::DescribeFields(FieldTable<Button>& table) {
    table.Inherit<Selectable>();
}

}  // namespace engine
