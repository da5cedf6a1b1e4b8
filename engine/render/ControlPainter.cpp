/*
 * Draws the state of a control as flat shapes and text over its world rectangle. Paint reads that
 * rectangle once, lays down a plain body where nothing else would show one, then hands over to the
 * helper that matches the control's concrete type. The helpers take their proportions from the
 * box, so the drawing scales with the control, and they pass their colours through Faded so the
 * caller's alpha reaches every shape. Later shapes cover earlier ones, so the order of the calls
 * matters.
 */
#include "engine/render/ControlPainter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenDrawing.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

constexpr Color bodyColor{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color edgeColor{0.25f, 0.25f, 0.25f, 1.0f};
constexpr Color accentColor{0.25f, 0.55f, 0.95f, 1.0f};
constexpr Color trackColor{0.55f, 0.55f, 0.55f, 1.0f};
constexpr Color inkColor{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Color selectedRowColor{0.75f, 0.85f, 1.0f, 1.0f};

// Multiplies the colour's own alpha instead of replacing it, so a half-transparent colour at alpha
// 0.5 ends at 0.25.
Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

// A square at the left end of the rectangle, as tall as it (or as wide, when narrower).
Rect LeftSquare(const Rect& box) {
    const float side = std::min(box.height, box.width);
    return {box.x, box.y + (box.height - side) * 0.5f, side, side};
}

// Stops at zero size when the margins meet: a width of 10 inset by 8 would be -6 and becomes 0,
// though the corner still moves by 8.
Rect Inset(const Rect& box, float by) {
    return {box.x + by, box.y + by, std::max(box.width - 2.0f * by, 0.0f),
            std::max(box.height - 2.0f * by, 0.0f)};
}

// In a 200 x 40 box the left square is 40 wide and its inset is 4, so the check box is 32 wide.
// The tick is two lines that share the point (0.42, 0.25) of the square, with y growing upwards.
void PaintToggle(const Toggle& toggle, const Rect& box, float alpha, ScreenDrawing& drawing) {
    const Rect square = Inset(LeftSquare(box), LeftSquare(box).width * 0.1f);
    drawing.FillRect(square, Faded(bodyColor, alpha));
    drawing.OutlineRect(square, Faded(edgeColor, alpha), square.width * 0.08f);
    if (!toggle.IsOn()) return;
    const float w = square.width;
    const Vector2 origin = square.Position();
    const float thickness = w * 0.14f;
    drawing.Line(origin + Vector2{w * 0.2f, w * 0.5f}, origin + Vector2{w * 0.42f, w * 0.25f},
                 Faded(accentColor, alpha), thickness);
    drawing.Line(origin + Vector2{w * 0.42f, w * 0.25f}, origin + Vector2{w * 0.8f, w * 0.78f},
                 Faded(accentColor, alpha), thickness);
}

// The fill and the handle use the same value, so they stay together: at 0.25 on a box 200 wide,
// the fill ends and the handle is centred 50 from the left edge.
void PaintSlider(const Slider& slider, const Rect& box, float alpha, ScreenDrawing& drawing) {
    const float trackHeight = box.height * 0.3f;
    const Rect track{box.x, box.y + (box.height - trackHeight) * 0.5f, box.width, trackHeight};
    const float value = slider.NormalizedValue();
    drawing.FillRect(track, Faded(trackColor, alpha));
    drawing.FillRect({track.x, track.y, track.width * value, track.height}, Faded(accentColor, alpha));
    const Vector2 handle{box.x + box.width * value, box.y + box.height * 0.5f};
    // The larger dark circle goes first, so the white one leaves a ring of 0.1 of the box's height
    // around it.
    drawing.FillCircle(handle, box.height * 0.45f, Faded(edgeColor, alpha));
    drawing.FillCircle(handle, box.height * 0.35f, Faded(Color::white, alpha));
}

void PaintDropdown(const Dropdown& dropdown, const Rect& box, float alpha, ScreenDrawing& drawing) {
    const float textHeight = box.height * 0.5f;
    const Rect caption = Inset(box, box.height * 0.2f);
    drawing.Text(caption, dropdown.CaptionText(), textHeight, TextAlignment::MiddleLeft,
                 Faded(inkColor, alpha));
    const float arrow = box.height * 0.2f;
    // The triangle points down and is centred on the box's middle: at height 40 the arrow is 8, so
    // the tip is at 16 and the base at 24.
    const Vector2 tip{box.XMax() - box.height * 0.5f, box.y + box.height * 0.5f - arrow * 0.5f};
    drawing.FillTriangle(tip + Vector2{-arrow, arrow}, tip + Vector2{arrow, arrow}, tip,
                         Faded(inkColor, alpha));
    if (!dropdown.IsExpanded()) return;
    const auto& options = dropdown.Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Rows hang below the box because y grows upwards: with height 40, option 0 starts at
        // box.y - 40 and option 1 at box.y - 80.
        const Rect row{box.x, box.y - box.height * static_cast<float>(i + 1), box.width, box.height};
        const bool selected = static_cast<int>(i) == dropdown.Value();
        drawing.FillRect(row, Faded(selected ? selectedRowColor : Color::white, alpha));
        drawing.OutlineRect(row, Faded(edgeColor, alpha), 1.0f);
        drawing.Text(Inset(row, row.height * 0.2f), options[i], textHeight, TextAlignment::MiddleLeft,
                     Faded(inkColor, alpha));
    }
}

void PaintInputField(const InputField& field, const Rect& box, float alpha, ScreenDrawing& drawing) {
    const float textHeight = box.height * 0.5f;
    const Rect inner = Inset(box, box.height * 0.2f);
    // Text longer than the field is cut at its box, and so is the caret. The clip must be popped
    // before returning, or it would go on cutting later drawing.
    drawing.PushClip(box);
    drawing.Text(inner, field.GetText(), textHeight, TextAlignment::MiddleLeft, Faded(inkColor, alpha));
    if (field.IsFocused()) {
        // The caret stands after the whole text, so it is measured at the same text height as the
        // one drawn.
        const float caretX = inner.x + drawing.TextWidth(field.GetText(), textHeight) + 2.0f;
        drawing.Line({caretX, inner.y}, {caretX, inner.YMax()}, Faded(inkColor, alpha), 2.0f);
    }
    drawing.PopClip();
}

}  // namespace

void ControlPainter::Paint(const Selectable& control, const RectTransform& rect, float alpha,
                           ScreenDrawing& drawing) {
    const Rect box = rect.WorldRect();
    // A toggle is left out because PaintToggle draws its own check box. The dimming here applies
    // to the plain body and its edge; the helpers below get alpha as it was passed in.
    if (!control.GetGameObject().GetComponent<Graphic>() && !dynamic_cast<const Toggle*>(&control)) {
        const float dim = control.IsInteractable() ? 1.0f : 0.5f;
        drawing.FillRect(box, Faded(bodyColor, alpha * dim));
        drawing.OutlineRect(box, Faded(edgeColor, alpha * dim), 2.0f);
    }
    if (const auto* toggle = dynamic_cast<const Toggle*>(&control)) {
        PaintToggle(*toggle, box, alpha, drawing);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&control)) {
        PaintSlider(*slider, box, alpha, drawing);
    } else if (const auto* dropdown = dynamic_cast<const Dropdown*>(&control)) {
        PaintDropdown(*dropdown, box, alpha, drawing);
    } else if (const auto* field = dynamic_cast<const InputField*>(&control)) {
        PaintInputField(*field, box, alpha, drawing);
    }
}

}  // namespace engine
