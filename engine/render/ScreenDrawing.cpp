/*
 * Turns shapes and text in screen pixels into ImGui draw commands. Points pass through the
 * letterbox, while lengths such as radii, line widths and text heights are multiplied by its
 * scale, so both grow together with the window. Commands are appended to the list, so later calls
 * paint over earlier ones, and each PushClip needs its PopClip on the same list.
 */
#include "engine/render/ScreenDrawing.h"

#include <imgui.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

ImU32 ToImColor(Color color) {
    // The clamp keeps a bright value from spilling into the neighbouring channels of the packed
    // colour: 1.5 becomes 255, not 383. Rounding takes 0.5 to 128.
    const auto channel = [](float value) {
        return static_cast<int>(std::lround(Mathf::Clamp01(value) * 255.0f));
    };
    return IM_COL32(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

ImVec2 ToDisplay(const Letterbox& letterbox, Vector2 screenPoint) {
    const Vector2 window = letterbox.ScreenToWindow(screenPoint);
    return {window.x, window.y};
}

// Display corners of a screen rectangle: top-left and bottom-right.
std::array<ImVec2, 2> DisplayBox(const Letterbox& letterbox, const Rect& rect) {
    // Screen y runs up and display y runs down, so the top-left corner takes YMax and the
    // bottom-right one YMin.
    return {ToDisplay(letterbox, {rect.XMin(), rect.YMax()}),
            ToDisplay(letterbox, {rect.XMax(), rect.YMin()})};
}

}  // namespace

// The list is held by reference and must outlive this object. The letterbox is copied, so a
// changed window layout needs a new ScreenDrawing.
ScreenDrawing::ScreenDrawing(ImDrawList& list, ImFont& font, const Letterbox& letterbox)
    : list(list), font(font), letterbox(letterbox) {}

void ScreenDrawing::FillQuad(const std::array<Vector2, 4>& corners, Color color) {
    // Bottom-left, top-left, top-right, bottom-right runs clockwise on the display, as ImGui's
    // anti-aliased fill wants.
    list.AddQuadFilled(ToDisplay(letterbox, corners[0]), ToDisplay(letterbox, corners[1]),
                       ToDisplay(letterbox, corners[2]), ToDisplay(letterbox, corners[3]), ToImColor(color));
}

void ScreenDrawing::TexturedQuad(const std::array<Vector2, 4>& corners, unsigned int texture, Color tint) {
    // GL keeps a texture's rows bottom up, so the bottom corners take v = 0.
    const auto id = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
    list.AddImageQuad(id, ToDisplay(letterbox, corners[0]), ToDisplay(letterbox, corners[1]),
                      ToDisplay(letterbox, corners[2]), ToDisplay(letterbox, corners[3]), {0.0f, 0.0f},
                      {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, ToImColor(tint));
}

void ScreenDrawing::FillRect(const Rect& rect, Color color) {
    const auto box = DisplayBox(letterbox, rect);
    list.AddRectFilled(box[0], box[1], ToImColor(color));
}

void ScreenDrawing::OutlineRect(const Rect& rect, Color color, float thickness) {
    const auto box = DisplayBox(letterbox, rect);
    list.AddRect(box[0], box[1], ToImColor(color), 0.0f, 0, thickness * letterbox.Scale());
}

void ScreenDrawing::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    list.AddTriangleFilled(ToDisplay(letterbox, a), ToDisplay(letterbox, b), ToDisplay(letterbox, c),
                           ToImColor(color));
}

void ScreenDrawing::FillCircle(Vector2 centre, float radius, Color color) {
    list.AddCircleFilled(ToDisplay(letterbox, centre), radius * letterbox.Scale(), ToImColor(color));
}

void ScreenDrawing::Line(Vector2 from, Vector2 to, Color color, float thickness) {
    list.AddLine(ToDisplay(letterbox, from), ToDisplay(letterbox, to), ToImColor(color),
                 thickness * letterbox.Scale());
}

float ScreenDrawing::TextWidth(std::string_view text, float height) const {
    const float displayHeight = height * letterbox.Scale();
    // Measures at the display height, as Text does, then converts back to screen pixels. At scale
    // 2, a height of 20 is measured at 40, and a result of 90 is returned as 45.
    return font.CalcTextSizeA(displayHeight, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x /
           letterbox.Scale();
}

void ScreenDrawing::Text(const Rect& rect, std::string_view text, float height, TextAlignment alignment,
                         Color color) {
    if (text.empty() || height <= 0.0f) return;
    const float displayHeight = height * letterbox.Scale();
    // FLT_MAX and a wrap width of 0 mean that long lines are not wrapped to the rectangle.
    const ImVec2 size =
        font.CalcTextSizeA(displayHeight, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    const auto box = DisplayBox(letterbox, rect);
    const Vector2 placement = AlignmentFractions(alignment);
    // The placement fraction shares out the room left over: in a box 100 wide, text 40 wide at 0.5
    // starts 30 in. Text 140 wide would start 20 before the box, spilling evenly on both sides.
    const ImVec2 at{box[0].x + (box[1].x - box[0].x - size.x) * placement.x,
                    box[0].y + (box[1].y - box[0].y - size.y) * placement.y};
    // Whole display pixels keep the glyphs crisp.
    list.AddText(&font, displayHeight, {std::floor(at.x), std::floor(at.y)}, ToImColor(color), text.data(),
                 text.data() + text.size());
}

void ScreenDrawing::PushClip(const Rect& rect) {
    const auto box = DisplayBox(letterbox, rect);
    // The true argument intersects this rectangle with the current clip instead of replacing it.
    list.PushClipRect(box[0], box[1], true);
}

void ScreenDrawing::PopClip() {
    list.PopClipRect();
}

}  // namespace engine
