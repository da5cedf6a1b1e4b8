#pragma once

// Turns the window's SDL events into the game's input. The left mouse button is one finger in screen
// pixels (the letterbox undone, y up): a press inside the screen goes down, motion while held moves
// it, the release lifts it; without the button the mouse hovers. Every key press (not its repeats) is
// recorded by SDL's key name, and the key map's hold keys hold their fingers. While a text field has
// the focus, typing, Backspace and Enter or Escape (ending the edit) go to it instead. Escape or
// closing the window asks to quit. Minimising the window or losing the focus sends the game to the
// background (a pause); the focus or the window coming back resumes it.

#include "engine/math/Vector2.h"
#include "engine/render/Letterbox.h"

union SDL_Event;

namespace engine {

class KeyHoldSource;
class PointerInputSource;
class Services;

class SdlInputMapper {
public:
    SdlInputMapper(const Services& services, PointerInputSource& pointer, KeyHoldSource& holds,
                   Letterbox letterbox);

    // The window changed size.
    void SetLetterbox(const Letterbox& fitted) { letterbox = fitted; }
    // While the viewer's own windows (the help) have the mouse, new presses stay with them.
    void SetPressesBlocked(bool blocked) { pressesBlocked = blocked; }

    void Handle(const SDL_Event& event);

    bool QuitRequested() const { return quitRequested; }

private:
    void MouseDown(Vector2 windowPoint);
    void MouseMoved(Vector2 windowPoint);
    void MouseUp(Vector2 windowPoint);
    void LoseFocus();
    void SetBackground(bool background);
    void KeyDown(int keycode);
    void KeyUp(int keycode);
    void TextTyped(const char* text);
    void RequestQuit();

    const Services& services;
    PointerInputSource& pointer;
    KeyHoldSource& holds;
    Letterbox letterbox;
    Vector2 lastScreenPoint;
    bool pressesBlocked = false;
    bool fingerDown = false;
    bool quitRequested = false;
    bool inBackground = false;
};

}  // namespace engine
