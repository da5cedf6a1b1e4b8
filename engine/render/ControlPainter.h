#pragma once

// Draws what a control's own graphics cannot show, over its rectangle: a plain body where its object
// has no graphic, a toggle's check box, a slider's track, fill and handle, a drop-down's caption,
// arrow and open list, a text field's text and caret.

namespace engine {

class RectTransform;
class ScreenDrawing;
class Selectable;

class ControlPainter {
public:
    static void Paint(const Selectable& control, const RectTransform& rect, float alpha,
                      ScreenDrawing& drawing);
};

}  // namespace engine
