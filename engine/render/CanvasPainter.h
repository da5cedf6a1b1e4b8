#pragma once

// Draws the UI of every enabled root canvas (lowest sort order first, then hierarchy order), each
// element's graphics before its children: images in their colour, filled from the left to their fill
// amount, a named sprite as its colour with the name on it (no pictures are loaded); text labels;
// then the controls' state (see ControlPainter). Canvas groups fade what is below them, and a control
// that is not interactable dims its object's graphics.

namespace engine {

class GameObject;
class Graphic;
class ScreenDrawing;
class Services;

class CanvasPainter {
public:
    static void Paint(const Services& services, ScreenDrawing& drawing);

private:
    static void PaintTree(const GameObject& object, ScreenDrawing& drawing);
    static void PaintGraphic(const Graphic& graphic, ScreenDrawing& drawing);
};

}  // namespace engine
