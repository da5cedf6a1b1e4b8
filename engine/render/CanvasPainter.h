#pragma once

// Lays the UI out, then draws every enabled root canvas (lowest sort order first, then hierarchy
// order), each element's graphics before its children: images in their colour, filled from the left to
// their fill amount, a named sprite as its colour with the name on it (no pictures are loaded); raw
// images as their texture's latest picture tinted by their colour (nothing while no camera has drawn
// into it), or their colour without a texture; text labels;
// then the controls' state (see ControlPainter). Canvas groups fade what is below them, and a control
// that is not interactable dims its object's graphics.

namespace engine {

class GameObject;
class Graphic;
class RenderTextureTargets;
class ScreenDrawing;
class Services;

class CanvasPainter {
public:
    static void Paint(const Services& services, const RenderTextureTargets& textures, ScreenDrawing& drawing);

private:
    static void PaintTree(const GameObject& object, const RenderTextureTargets& textures,
                          ScreenDrawing& drawing);
    static void PaintGraphic(const Graphic& graphic, const RenderTextureTargets& textures,
                             ScreenDrawing& drawing);
};

}  // namespace engine
