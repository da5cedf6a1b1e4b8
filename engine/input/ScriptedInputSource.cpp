/*
 * Plays a list of parsed script events into an InputFeed, one Feed call per frame. Each call first
 * carries on the clicks and drags already running, then plays the events that have come due, so a
 * gesture started in one frame takes its next step in the following one. Presses work differently:
 * they are remembered by path until a release event names the same path. Paths turn into screen
 * points only when their event plays, against the feed as it is then. Failures in the script
 * surface as errors prefixed with the stream, line, frame and kind of event.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/input/InputFeed.h"
#include "engine/input/InputTypes.h"
#include "engine/input/ScriptedInputParser.h"

namespace engine {

namespace {

using Kind = ScriptedInputEvent::Kind;

// Gives the word used for the event in error messages. The final return serves only a value
// outside the enumeration.
std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Touch:
            return "touch";
        case Kind::Press:
            return "press";
        case Kind::Release:
            return "release";
        case Kind::Click:
            return "click";
        case Kind::Drag:
            return "drag";
        case Kind::Key:
            return "key";
        case Kind::Quit:
            return "quit";
        case Kind::Pause:
            return "pause";
        case Kind::Resume:
            return "resume";
    }
    return "event";
}

}  // namespace

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedInputEvent> events, std::string sourceName)
    : events(std::move(events)), sourceName(std::move(sourceName)) {}

std::unique_ptr<ScriptedInputSource> ScriptedInputSource::FromFile(const std::filesystem::path& file) {
    return std::make_unique<ScriptedInputSource>(ParseScriptedInputFile(file), file.string());
}

std::unique_ptr<ScriptedInputSource> ScriptedInputSource::FromText(std::string_view text,
                                                                   std::string sourceName) {
    // The parser takes the name as a view, so the string itself is still whole when it is moved
    // into the new source.
    auto events = ParseScriptedInputText(text, sourceName);
    return std::make_unique<ScriptedInputSource>(std::move(events), std::move(sourceName));
}

// Meant to run once per frame: a gesture's step is worked out from the frame number, and its first
// step must come in a later frame than its start.
void ScriptedInputSource::Feed(InputFeed& feed) {
    // Running clicks and drags go on before this frame's events, so a finger they lift is taken first.
    std::erase_if(gestures, [&](const Gesture& gesture) {
        try {
            return Advance(gesture, feed);
        } catch (const std::invalid_argument& error) {
            // The feed's own exception knows nothing of the script, so the event's place in the
            // stream is put in front of its text.
            throw ScriptedInputError(Where(*gesture.event, feed.Frame()) + error.what());
        }
    });
    // Events are sorted by frame, so the loop can stop at the first one still to come. Using <=
    // rather than == lets events for skipped frames play late instead of blocking those behind
    // them.
    while (next < events.size() && events[next].frame <= feed.Frame()) {
        const ScriptedInputEvent& event = events[next++];
        try {
            Play(event, feed);
        } catch (const std::invalid_argument& error) {
            throw ScriptedInputError(Where(event, feed.Frame()) + error.what());
        }
    }
}

void ScriptedInputSource::Play(const ScriptedInputEvent& event, InputFeed& feed) {
    switch (event.kind) {
        case Kind::Touch:
            PlayTouches(event, feed);
            break;
        case Kind::Press:
            Press(event, feed);
            break;
        case Kind::Release:
            Release(event, feed);
            break;
        case Kind::Click:
        case Kind::Drag:
            StartGesture(event, feed);
            break;
        case Kind::Key:
            feed.KeyDown(event.key);
            break;
        case Kind::Quit:
            feed.RequestQuit();
            break;
        case Kind::Pause:
            feed.RequestPause(true);
            break;
        case Kind::Resume:
            feed.RequestPause(false);
            break;
    }
}

// Raw touches carry their own finger ids and positions, so no path is looked up and no free id is
// sought. Moved and stationary end in the same call; only the position given tells them apart.
void ScriptedInputSource::PlayTouches(const ScriptedInputEvent& event, InputFeed& feed) {
    for (const ScriptedTouch& touch : event.touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                feed.FingerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                feed.FingerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
                feed.FingerUp(touch.fingerId, touch.position);
                break;
            case TouchPhase::Canceled:
                feed.FingerCancel(touch.fingerId, touch.position);
                break;
        }
    }
}

// A path can be held by one press at a time, since release finds its finger by path alone. The
// press is recorded last, so a path that fails to resolve or a finger the feed refuses leaves no
// entry behind.
void ScriptedInputSource::Press(const ScriptedInputEvent& event, InputFeed& feed) {
    const auto same = [&](const HeldPress& press) { return press.path == event.path; };
    if (std::any_of(held.begin(), held.end(), same)) {
        throw ScriptedInputError(Where(event, feed.Frame()) + "\"" + event.path + "\" is already pressed");
    }
    const Vector2 point = Resolve(event, event.path, feed);
    const int fingerId = feed.FreeFingerId();
    feed.FingerDown(fingerId, point);
    held.push_back({event.path, fingerId});
}

// The path is resolved afresh, so the finger goes up at the centre as it is now, even if the
// element moved after the press. If the path no longer resolves, the release fails and the press
// stays held.
void ScriptedInputSource::Release(const ScriptedInputEvent& event, InputFeed& feed) {
    const auto press = std::find_if(held.begin(), held.end(),
                                    [&](const HeldPress& candidate) { return candidate.path == event.path; });
    if (press == held.end()) {
        throw ScriptedInputError(Where(event, feed.Frame()) + "\"" + event.path + "\" was not pressed");
    }
    const Vector2 point = Resolve(event, event.path, feed);
    feed.FingerUp(press->fingerId, point);
    held.erase(press);
}

// Both ends are resolved before the finger goes down, so a drag with an unknown target fails
// without touching the screen.
void ScriptedInputSource::StartGesture(const ScriptedInputEvent& event, InputFeed& feed) {
    const Vector2 from = Resolve(event, event.path, feed);
    const Vector2 to = event.kind == Kind::Drag ? Resolve(event, event.toPath, feed) : from;
    const int fingerId = feed.FreeFingerId();
    feed.FingerDown(fingerId, from);
    // The gesture keeps a pointer into the events vector. That vector must not grow, shrink or be
    // reordered while gestures run, and playing only moves the index next.
    gestures.push_back({&event, fingerId, from, to, feed.Frame()});
}

bool ScriptedInputSource::Advance(const Gesture& gesture, InputFeed& feed) const {
    // Counted in 64 bits: a drag over the most frames allowed would wrap an int on its last step.
    const std::uint64_t step = feed.Frame() - gesture.startFrame;
    const std::uint64_t moves =
        gesture.event->kind == Kind::Drag ? static_cast<std::uint64_t>(gesture.event->frames) : 0;
    if (step <= moves) {
        const float progress = static_cast<float>(step) / static_cast<float>(moves);
        feed.FingerMove(gesture.fingerId, Vector2::LerpUnclamped(gesture.from, gesture.to, progress));
        return false;
    }
    // For a click this is the point where it went down, not looked up again as a release does.
    feed.FingerUp(gesture.fingerId, gesture.to);
    return true;
}

Vector2 ScriptedInputSource::Resolve(const ScriptedInputEvent& event, const std::string& path,
                                     const InputFeed& feed) const {
    if (auto point = feed.ScreenPointOf(path)) return *point;
    throw ScriptedInputError(Where(event, feed.Frame()) + "\"" + path +
                             "\": no UI element or 3-D object has this path");
}

std::string ScriptedInputSource::Where(const ScriptedInputEvent& event, std::uint64_t frame) const {
    return sourceName + ":" + std::to_string(event.line) + ", frame " + std::to_string(frame) + ", " +
           std::string(KindName(event.kind)) + ": ";
}

}  // namespace engine
