#pragma once

// A drawn text label: the string, its colour, font size and alignment in the rectangle. Unlike an
// image it lets the pointer through by default, so a label laid over a control never hides it.

#include <string>

#include "engine/fields/FieldTableFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Text final : public Graphic {
public:
    static void DescribeFields(FieldTable<Text>& table);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // Canvas units; must be positive.
    int FontSize() const { return fontSize; }
    void SetFontSize(int size);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }

private:
    std::string text;
    int fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace engine
