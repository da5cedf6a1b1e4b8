/*
 * Fills in SDL_Event values by hand, setting the type and the few fields of the matching union
 * member that a test needs. The events are returned by value and not pushed on SDL's queue; mouse
 * coordinates are passed on unchanged.
 */
#pragma once

// Synthetic SDL events, as a window would deliver them, for feeding the input mapper directly.

#include <SDL.h>

#include <cstring>

namespace engine::testing {

inline SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event MouseDown(int x, int y) {
    return MouseButton(SDL_MOUSEBUTTONDOWN, x, y);
}
inline SDL_Event MouseUp(int x, int y) {
    return MouseButton(SDL_MOUSEBUTTONUP, x, y);
}

inline SDL_Event MouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

inline SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

inline SDL_Event Typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // strncpy fills up with zeros after a shorter text. The limit of one less than the buffer
    // keeps the last byte out of the copy, so a longer text is cut there.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

inline SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

inline SDL_Event QuitEvent() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

}  // namespace engine::testing
