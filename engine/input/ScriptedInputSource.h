#pragma once

// Plays a scripted input stream (see ScriptedInputParser) into the input, each event at the start of
// its frame. Events for frames already past are played at the first frame fed.
//   press "P"        a finger goes down at P's centre and stays down until release "P"
//   release "P"      that finger goes up at P's centre
//   click "P"        down at P's centre, up there the next frame
//   drag A -> B, N   down at A's centre, moves in N equal steps over the next N frames to B's centre,
//                    up there the frame after; both centres are taken when the drag starts
//   touch [...]      raw fingers: began goes down, moved and stationary move, ended and canceled lift
// Pressed, clicked and dragged fingers take the lowest free finger id. A path that no resolver knows
// stops the run with a ScriptedInputError naming the stream, line, frame and path.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Vector2.h"

namespace engine {

class ScriptedInputSource final : public IInputSource {
public:
    ScriptedInputSource(std::vector<ScriptedInputEvent> events, std::string sourceName);
    static std::unique_ptr<ScriptedInputSource> FromFile(const std::filesystem::path& file);
    static std::unique_ptr<ScriptedInputSource> FromText(std::string_view text,
                                                         std::string sourceName = "script");

    void Feed(InputFeed& feed) override;

    // Every event played and every click and drag finished.
    bool Finished() const { return next == events.size() && gestures.empty(); }

private:
    struct Gesture {
        const ScriptedInputEvent* event;
        int fingerId;
        Vector2 from;
        Vector2 to;
        std::uint64_t startFrame;
    };
    struct HeldPress {
        std::string path;
        int fingerId;
    };

    void Play(const ScriptedInputEvent& event, InputFeed& feed);
    void PlayTouches(const ScriptedInputEvent& event, InputFeed& feed);
    void Press(const ScriptedInputEvent& event, InputFeed& feed);
    void Release(const ScriptedInputEvent& event, InputFeed& feed);
    void StartGesture(const ScriptedInputEvent& event, InputFeed& feed);
    // Moves a running click or drag on; true when it has finished.
    bool Advance(const Gesture& gesture, InputFeed& feed) const;
    Vector2 Resolve(const ScriptedInputEvent& event, const std::string& path, const InputFeed& feed) const;
    std::string Where(const ScriptedInputEvent& event, std::uint64_t frame) const;

    std::vector<ScriptedInputEvent> events;
    std::string sourceName;
    std::size_t next = 0;
    std::vector<Gesture> gestures;
    std::vector<HeldPress> held;
};

}  // namespace engine
