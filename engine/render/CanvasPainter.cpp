/*
 * Draws the UI by walking object trees from the enabled root canvases. Paint first runs the layout
 * groups, then sorts the roots and hands each to PaintTree, which draws an object's graphics, then
 * its controls, then its children, so later items land on top of earlier ones. PaintGraphic
 * settles the final colour and picks the drawing routine by the graphic's concrete type. Nothing
 * is kept between calls; all output goes to the ScreenDrawing passed in.
 */
#include "engine/render/CanvasPainter.h"

#include <algorithm>
#include <vector>

#include "engine/camera/RenderTexture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/math/Vector2.h"
#include "engine/render/ControlPainter.h"
#include "engine/render/RenderTextureTargets.h"
#include "engine/render/ScreenDrawing.h"
#include "engine/render/UiElementScale.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// How a control that is not interactable dims its graphics.
constexpr Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr float spriteNameHeight = 24.0f;

// A canvas below another is painted as part of the outer one's tree, so listing it as a root too
// would draw it twice.
bool IsRootCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

// One enabled control that is not interactable is enough; a disabled control does not dim
// anything.
bool DimsGraphics(const GameObject& object) {
    const auto controls = object.GetComponents<Selectable>();
    return std::any_of(controls.begin(), controls.end(), [](const Selectable* control) {
        return control->Enabled() && !control->IsInteractable();
    });
}

// Black on light backgrounds and white on dark ones: a grayscale of 0.8 gives black, 0.5 or less
// gives white.
Color Readable(Color background, float alpha) {
    return (background.Grayscale() > 0.5f ? Color::black : Color::white).WithAlpha(alpha);
}

void PaintImage(const Image& image, Color color, ScreenDrawing& drawing) {
    const RectTransform& rect = image.GetRectTransform();
    std::array<Vector2, 4> corners = rect.WorldCorners();
    const float fill = image.FillAmount();
    if (fill <= 0.0f) return;
    // Corners 2 and 3 slide towards 1 and 0, so a fill of 0.25 leaves the quarter of the quad next
    // to the edge between corners 0 and 1.
    corners[2] = Vector2::Lerp(corners[1], corners[2], fill);
    corners[3] = Vector2::Lerp(corners[0], corners[3], fill);
    drawing.FillQuad(corners, color);
    if (image.GetSprite().IsNone()) return;
    // The sprite's name is drawn as a label over the whole rectangle, not just the filled part,
    // and clipped so a long name stays inside it.
    const Rect box = rect.WorldRect();
    drawing.PushClip(box);
    drawing.Text(box, image.GetSprite().name, spriteNameHeight * UiElementScale(rect),
                 TextAlignment::MiddleCenter, Readable(color, color.a));
    drawing.PopClip();
}

void PaintRawImage(const RawImage& image, Color color, const RenderTextureTargets& textures,
                   ScreenDrawing& drawing) {
    const auto corners = image.GetRectTransform().WorldCorners();
    if (!image.Texture()) {
        drawing.FillQuad(corners, color);
        return;
    }
    // A result of 0 means there is no texture to show, and the image is then left out rather than
    // filled with plain colour.
    if (const unsigned int texture = textures.ColorTextureOf(*image.Texture())) {
        drawing.TexturedQuad(corners, texture, color);
    }
}

void PaintText(const Text& text, Color color, ScreenDrawing& drawing) {
    const RectTransform& rect = text.GetRectTransform();
    drawing.Text(rect.WorldRect(), text.GetText(), static_cast<float>(text.FontSize()) * UiElementScale(rect),
                 text.Alignment(), color);
}

}  // namespace

void CanvasPainter::Paint(const Services& services, const RenderTextureTargets& textures,
                          ScreenDrawing& drawing) {
    // Must come before painting, which reads the rectangles that layout sets.
    LayoutGroup::LayOutAll(services);
    std::vector<Canvas*> canvases = services.FindObjectsOfType<Canvas>();
    std::erase_if(canvases,
                  [](const Canvas* canvas) { return !canvas->Enabled() || !IsRootCanvas(*canvas); });
    // Lower sort orders are painted first and end up underneath; stable, so canvases with equal
    // orders keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    for (const Canvas* canvas : canvases) PaintTree(canvas->GetGameObject(), textures, drawing);
}

void CanvasPainter::PaintTree(const GameObject& object, const RenderTextureTargets& textures,
                              ScreenDrawing& drawing) {
    if (!object.ActiveInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree, as an inactive object does.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) PaintGraphic(*graphic, textures, drawing);
    }
    // Only the controls need this passed in; graphics take their alpha from EffectiveAlpha.
    const float groupAlpha = CanvasGroup::EffectAt(object).alpha;
    for (const Selectable* control : object.GetComponents<Selectable>()) {
        if (!control->Enabled()) continue;
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect) ControlPainter::Paint(*control, *rect, groupAlpha, drawing);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) PaintTree(object.GetChild(i), textures, drawing);
}

void CanvasPainter::PaintGraphic(const Graphic& graphic, const RenderTextureTargets& textures,
                                 ScreenDrawing& drawing) {
    Color color = graphic.GetColor().WithAlpha(graphic.EffectiveAlpha());
    if (DimsGraphics(graphic.GetGameObject())) color = color * disabledTint;
    // Tested after dimming, so whatever is fully transparent by then costs no drawing. A graphic
    // of a type not handled below draws nothing.
    if (color.a <= 0.0f) return;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        PaintImage(*image, color, drawing);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        PaintRawImage(*raw, color, textures, drawing);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        PaintText(*text, color, drawing);
    }
}

}  // namespace engine
