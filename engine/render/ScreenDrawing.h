#pragma once

// Draws shapes and text given in screen pixels (bottom-left origin, y up, as the UI lays itself out)
// onto an ImGui draw list, through the letterbox into display coordinates. Sizes are screen pixels too.

#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UITypes.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class ScreenDrawing {
public:
    // The font must live as long as this.
    ScreenDrawing(ImDrawList& list, ImFont& font, const Letterbox& letterbox);

    // Corners bottom-left, top-left, top-right, bottom-right, as RectTransform::WorldCorners gives them.
    void FillQuad(const std::array<Vector2, 4>& corners, Color color);
    // A GL texture over the quad, its bottom row at the bottom edge, tinted by the colour.
    void TexturedQuad(const std::array<Vector2, 4>& corners, unsigned int texture, Color tint);
    void FillRect(const Rect& rect, Color color);
    void OutlineRect(const Rect& rect, Color color, float thickness);
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    void Line(Vector2 from, Vector2 to, Color color, float thickness);
    // Text whose lines are `height` pixels tall, placed in the rectangle as aligned.
    void Text(const Rect& rect, std::string_view text, float height, TextAlignment alignment, Color color);
    // The width of the text at that height.
    float TextWidth(std::string_view text, float height) const;

    // Drawing stays inside the rectangle (and inside any outer clip) until the matching PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

private:
    ImDrawList& list;
    ImFont& font;
    Letterbox letterbox;
};

}  // namespace engine
