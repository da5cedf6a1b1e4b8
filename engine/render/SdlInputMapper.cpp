/*
 * Translates SDL events into the game's pointer, key, pause and quit input, with the left mouse
 * button acting as a finger. Handle sorts the events, and the other methods track whether the
 * finger is down, whether the game is in the background and whether a quit was sent, so that
 * repeated or overlapping events are passed on once. While an input field has the focus, key
 * presses edit it instead of reaching the game.
 */
#include "engine/render/SdlInputMapper.h"

#include <SDL.h>

#include <string>

#include "engine/core/Services.h"
#include "engine/input/PointerInputSource.h"
#include "engine/render/KeyHoldSource.h"
#include "engine/render/KeyMap.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

InputField* FocusedInputField(const Services& services) {
    for (InputField* field : services.FindObjectsOfType<InputField>()) {
        if (field->IsFocused()) return field;
    }
    return nullptr;
}

std::string KeyName(int keycode) {
    return SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
}

Vector2 PointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

SdlInputMapper::SdlInputMapper(const Services& services, PointerInputSource& pointer, KeyHoldSource& holds,
                               Letterbox letterbox)
    : services(services), pointer(pointer), holds(holds), letterbox(letterbox) {}

void SdlInputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) MouseDown(PointOf(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            MouseMoved(PointOf(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) MouseUp(PointOf(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key counts as one press.
            if (event.key.repeat == 0) KeyDown(event.key.keysym.sym);
            break;
        case SDL_KEYUP:
            KeyUp(event.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            TextTyped(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            // The finger and held keys are let go before the pause is pushed, since their release
            // events may go to another window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                SetBackground(true);
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                SetBackground(false);
            }
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) RequestQuit();
            break;
        case SDL_QUIT:
            RequestQuit();
            break;
        default:
            break;
    }
}

void SdlInputMapper::MouseDown(Vector2 windowPoint) {
    // A press in the bars is outside the phone's screen.
    if (fingerDown || pressesBlocked || !letterbox.Contains(windowPoint)) return;
    lastScreenPoint = letterbox.WindowToScreen(windowPoint);
    pointer.PushPointer(true, lastScreenPoint);
    fingerDown = true;
}

// Movement is reported with the finger up as well. The point is not tested against the bars, so a
// drag that began on the screen carries on beyond it.
void SdlInputMapper::MouseMoved(Vector2 windowPoint) {
    lastScreenPoint = letterbox.WindowToScreen(windowPoint);
    pointer.PushPointer(fingerDown, lastScreenPoint);
}

void SdlInputMapper::MouseUp(Vector2 windowPoint) {
    // Ignores the release of a press that was never passed on, such as one in the bars.
    if (!fingerDown) return;
    lastScreenPoint = letterbox.WindowToScreen(windowPoint);
    pointer.PushPointer(false, lastScreenPoint);
    fingerDown = false;
}

void SdlInputMapper::LoseFocus() {
    if (fingerDown) {
        // No mouse position comes with a focus change, so the finger lifts at the last known
        // point.
        pointer.PushPointer(false, lastScreenPoint);
        fingerDown = false;
    }
    holds.ReleaseAll();
}

void SdlInputMapper::SetBackground(bool background) {
    // Minimising also takes the focus: the game hears one pause and one resume.
    if (background == inBackground) return;
    inBackground = background;
    pointer.PushPause(background);
}

void SdlInputMapper::KeyDown(int keycode) {
    // Returning here keeps typed keys from triggering game actions, the quit key included.
    if (InputField* field = FocusedInputField(services)) {
        if (keycode == SDLK_BACKSPACE) field->Backspace();
        if (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER || keycode == SDLK_ESCAPE) field->EndEdit();
        return;
    }
    const std::string name = KeyName(keycode);
    if (name.empty()) return;
    // A press goes to both sinks: the pointer source records it, while the hold source also needs
    // the matching release from KeyUp.
    pointer.PushKey(name);
    holds.PushKey(name, true);
    if (name == KeyMap::quitKey) RequestQuit();
}

// Unlike KeyDown this does not look for a focused field, so a key held since before the field took
// the focus is still released.
void SdlInputMapper::KeyUp(int keycode) {
    const std::string name = KeyName(keycode);
    if (!name.empty()) holds.PushKey(name, false);
}

void SdlInputMapper::TextTyped(const char* text) {
    // Text typed while no field has the focus is dropped.
    if (InputField* field = FocusedInputField(services)) field->Type(text);
}

void SdlInputMapper::RequestQuit() {
    // Closing the last window brings both a close event and SDL_QUIT, and the flag lets only the
    // first through.
    if (!quitRequested) pointer.PushQuit();
    quitRequested = true;
}

}  // namespace engine
