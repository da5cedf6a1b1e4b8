/*
 * Checks the font size and adds the label's own properties to those inherited from Graphic.
 */
#include "engine/ui/Text.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"

namespace engine {

void Text::SetFontSize(int size) {
    // Throws before storing, so a refused size, zero included, leaves the old one in place; the
    // object's path tells which label it was.
    if (size <= 0) {
        throw std::invalid_argument("Text::SetFontSize on '" + GetGameObject().Path() +
                                    "': the size must be positive, not " + std::to_string(size));
    }
    fontSize = size;
}

void Text::DescribeFields(FieldTable<Text>& table) {
    table.Inherit<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment);
}

}  // namespace engine
