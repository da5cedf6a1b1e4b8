#pragma once

// The frame's touches, pointer and keys: a world system that, at the early-update stage, takes in what its
// sources report and then holds it for the rest of the frame. Register it before the event system:
//   Input& input = world.AddSystem<Input>(world.GetTime());
//   input.AddSource(ScriptedInputSource::FromFile("input.jsonl"));
// and read it from any component through GetServices().Require<Input>().

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/IWorldSystem.h"
#include "engine/core/Time.h"
#include "engine/input/IInputSource.h"
#include "engine/input/IScreenPointResolver.h"
#include "engine/input/InputTypes.h"
#include "engine/input/TouchTable.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input final : public IWorldSystem {
public:
    // The finger the primary pointer (the viewer's mouse button, a script's first press) uses.
    static constexpr int pointerFingerId = 0;

    explicit Input(const Time& time);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Sources feed in the order they were added; the input owns them.
    template <class T>
    T& AddSource(std::unique_ptr<T> source) {
        T& added = *source;
        sources.push_back(std::move(source));
        return added;
    }
    // Resolvers are asked in the order they were added; the caller keeps the resolver alive until it
    // disposes the handle (disposing after the input is gone is harmless).
    DisposablePtr AddPathResolver(const IScreenPointResolver& resolver);
    std::optional<Vector2> ScreenPointOf(std::string_view path) const;

    std::size_t TouchCount() const { return table.Touches().size(); }
    // Index in [0, TouchCount()); out of range is an error naming both.
    const Touch& GetTouch(std::size_t index) const;
    const std::vector<Touch>& Touches() const { return table.Touches(); }
    const Touch* FindTouch(int fingerId) const { return table.Find(fingerId); }

    // Where the primary pointer is (or was last seen).
    Vector2 PointerPosition() const { return pointerPosition; }
    // A pointer that hovers without touching has been fed (the viewer's mouse).
    bool HasHoveringPointer() const { return hovering; }
    // The primary pointer's button as a finger: held, pressed this frame, released this frame.
    bool IsPointerHeld() const { return table.IsHeld(pointerFingerId); }
    bool WasPointerPressed() const;
    bool WasPointerReleased() const;

    // Keys pressed this frame, by name ("F1", "Space").
    bool GetKeyDown(std::string_view key) const;
    const std::vector<std::string>& KeysDown() const { return keysDown; }

    // Stays true once a source asked to quit; the application reads it.
    bool QuitRequested() const { return quitRequested; }

    // Who hears a source's pause and resume requests (the application points it at World::Pause); they
    // are handed over in the order made, after the frame's input is taken in. Without a listener they
    // are dropped.
    void SetPauseListener(std::function<void(bool paused)> listener) { pauseListener = std::move(listener); }

    // The frame the input last took in (0 before the first), so readers can check they run after it.
    std::uint64_t FedFrame() const { return fedFrame; }

    void OnEarlyUpdate() override;

private:
    friend class InputFeed;

    const Time& time;
    TouchTable table;
    std::vector<std::unique_ptr<IInputSource>> sources;
    std::shared_ptr<std::vector<const IScreenPointResolver*>> resolvers;
    std::vector<std::string> keysDown;
    Vector2 pointerPosition;
    std::uint64_t fedFrame = 0;
    bool hovering = false;
    bool quitRequested = false;
    std::vector<bool> pauseRequests;
    std::function<void(bool)> pauseListener;
};

}  // namespace engine
