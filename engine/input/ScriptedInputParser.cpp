/*
 * Turns text with one JSON object per line into input events ordered by frame. A file is read
 * whole within a size bound and passed on as text, and text is passed on as a stream, so the three
 * entry points share one loop. For each line that loop makes a LineReader, which parses the JSON,
 * checks every field and fills one event. A line that breaks the rules throws ScriptedInputError,
 * so the caller gets the complete list or none of it.
 */
#include "engine/input/ScriptedInputParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/input/InputTypes.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/RegularFileRead.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Kind = ScriptedInputEvent::Kind;

struct EventKey {
    std::string_view name;
    Kind kind;
};

// A new kind needs an entry here, a larger array size, a case in LineReader::Read and its name in
// the message of FindEventKey.
constexpr std::array<EventKey, 9> eventKeys{{
    {"touch", Kind::Touch},
    {"press", Kind::Press},
    {"release", Kind::Release},
    {"click", Kind::Click},
    {"drag", Kind::Drag},
    {"key", Kind::Key},
    {"quit", Kind::Quit},
    {"pause", Kind::Pause},
    {"resume", Kind::Resume},
}};

// An event needs three levels (event, touch list, finger); the bound only keeps hostile text out.
constexpr std::size_t maxDepth = 16;
// 65536 bytes, counted without the newline.
constexpr std::size_t maxLineBytes = 64 * 1024;
constexpr std::size_t maxFileBytes = 64 * 1024 * 1024;
constexpr std::uint64_t maxFrame = std::numeric_limits<std::int64_t>::max();
// The largest int, so the cast to int in ReadTouches cannot overflow; maxDragFrames does the same
// for ReadDrag.
constexpr std::uint64_t maxFingerId = std::numeric_limits<int>::max();
constexpr std::uint64_t maxDragFrames = std::numeric_limits<int>::max();

// A value as a message quotes it: short, and never failing on what it holds.
std::string Shown(const Json& value) {
    constexpr std::size_t longest = 40;
    // The replace handler swaps invalid UTF-8 for a replacement character. The default handler
    // would throw its own exception, and the message being built would be lost.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // A value that prints as 50 bytes is shown as its first 40 and three dots.
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

// The value when it is a whole number from least to most; a number written with a fraction or an
// exponent, or one that does not fit, is none.
std::optional<std::uint64_t> WholeNumber(const Json& value, std::uint64_t least, std::uint64_t most) {
    // The JSON library keeps unsigned, signed and floating numbers apart, so 5 passes while 5.0
    // and 5e0 fall to the last branch. A signed number is tested for its sign before the cast,
    // which would turn -1 into a huge value.
    std::uint64_t number = 0;
    if (value.is_number_unsigned()) {
        number = value.get<std::uint64_t>();
    } else if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
        number = static_cast<std::uint64_t>(value.get<std::int64_t>());
    } else {
        return std::nullopt;
    }
    if (number < least || number > most) return std::nullopt;
    return number;
}

// Reads one line, carrying the stream's name and line number so that each failure can say where it
// happened.
class LineReader {
public:
    LineReader(std::string_view sourceName, int line) : sourceName(sourceName), line(line) {}

    Json Parse(const std::string& text) const {
        try {
            return ReadJson(text, {.maxDepth = maxDepth, .onDuplicateKey = {}});
        } catch (const JsonReadError& error) {
            // The cases need no break because Fail never returns. The call after the switch covers
            // a kind that none of them names, so no path leaves without a result.
            switch (error.GetKind()) {
                case JsonReadError::Kind::Malformed:
                    Fail("not JSON: " + error.Detail());
                case JsonReadError::Kind::TooDeep:
                    Fail("not JSON: lists and objects nested deeper than " + std::to_string(maxDepth) +
                         " levels");
                case JsonReadError::Kind::NumberOutOfRange:
                    Fail("not JSON: a number beyond the range of a double at byte " +
                         std::to_string(error.Byte()));
            }
            Fail("not JSON");
        }
    }

    // Builds messages such as "demo.jsonl:3: not JSON". Because it is marked noreturn, callers may
    // use a value right after the check that would have failed.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ScriptedInputError(std::string(sourceName) + ":" + std::to_string(line) + ": " + what);
    }

    ScriptedInputEvent Read(const Json& object) const {
        if (!object.is_object()) Fail("an event is a JSON object");
        ScriptedInputEvent event;
        event.line = line;
        // Read before the event's kind, so a line that lacks both is reported for its missing
        // frame.
        event.frame = ReadFrame(object);
        const EventKey& key = FindEventKey(object);
        event.kind = key.kind;
        // at() finds the field, since FindEventKey took the name from this same object.
        const Json& value = object.at(std::string(key.name));
        switch (key.kind) {
            case Kind::Touch:
                event.touches = ReadTouches(value);
                break;
            case Kind::Press:
            case Kind::Release:
            case Kind::Click:
                event.path = ReadName(value, key.name, "a path");
                break;
            case Kind::Drag:
                ReadDrag(value, event);
                break;
            case Kind::Key:
                event.key = ReadName(value, key.name, "a key name");
                break;
            case Kind::Quit:
            case Kind::Pause:
            case Kind::Resume:
                // Only the JSON value true is accepted: false, 1 and "true" are errors, so a line
                // cannot name one of these events and leave it switched off.
                if (value != true) Fail("\"" + std::string(key.name) + "\" must be true");
                break;
        }
        return event;
    }

private:
    std::uint64_t ReadFrame(const Json& object) const {
        const auto frame = object.find("frame");
        if (frame == object.end()) Fail("an event needs \"frame\"");
        const auto number = WholeNumber(*frame, 0, maxFrame);
        if (!number) {
            Fail("\"frame\" must be a whole number from 0 to " + std::to_string(maxFrame) + ", not " +
                 Shown(*frame));
        }
        return *number;
    }

    // Walks every field even after a match, so an unknown or second event field is an error
    // wherever it stands. A line with "click" and "drag" fails with both names. The result refers
    // to the constant eventKeys table and so outlives the JSON object.
    const EventKey& FindEventKey(const Json& object) const {
        const EventKey* found = nullptr;
        for (const auto& item : object.items()) {
            const std::string& name = item.key();
            if (name == "frame") continue;
            const auto key = std::find_if(eventKeys.begin(), eventKeys.end(),
                                          [&](const EventKey& candidate) { return candidate.name == name; });
            if (key == eventKeys.end()) Fail("unknown field \"" + name + "\"");
            if (found)
                Fail("one event per line, but it has \"" + std::string(found->name) + "\" and \"" + name +
                     "\"");
            found = &*key;
        }
        if (!found)
            Fail("an event needs one of touch, press, release, click, drag, key, quit, pause, resume");
        return *found;
    }

    // An empty string is refused like a wrong type, so a path or key name taken from here has at
    // least one character.
    std::string ReadName(const Json& value, std::string_view field, std::string_view what) const {
        if (!value.is_string() || value.get<std::string>().empty()) {
            Fail("\"" + std::string(field) + "\" must be " + std::string(what) +
                 " (a non-empty string), not " + Shown(value));
        }
        return value.get<std::string>();
    }

    // Whole numbers are accepted as well, so 5 and 5.0 give the same float. The where text, such
    // as "touch 0", begins the message.
    float ReadNumber(const Json& object, const char* field, std::string_view where) const {
        const auto found = object.find(field);
        if (found == object.end() || !found->is_number()) {
            Fail(std::string(where) + " needs \"" + field + "\" (a number)");
        }
        // A double beyond a float's range would turn into infinity.
        const double number = found->get<double>();
        if (!std::isfinite(static_cast<float>(number))) {
            Fail(std::string(where) + " has \"" + field + "\" beyond the range of a float: " + Shown(*found));
        }
        return static_cast<float>(number);
    }

    // Each finger needs all four fields, and one bad finger fails the whole line. Fingers are
    // numbered from 0 in messages, while lines count from 1.
    std::vector<ScriptedTouch> ReadTouches(const Json& value) const {
        if (!value.is_array() || value.empty()) Fail("\"touch\" must be a non-empty list of fingers");
        std::vector<ScriptedTouch> touches;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& finger = value[i];
            const std::string where = "touch " + std::to_string(i);
            if (!finger.is_object()) Fail(where + " must be an object");
            // Refusing unknown names turns a misspelt field into an error that quotes it.
            for (const auto& [name, field] : finger.items()) {
                if (name != "id" && name != "x" && name != "y" && name != "phase") {
                    Fail(where + " has an unknown field \"" + name + "\"");
                }
            }
            const auto id = finger.find("id");
            // A missing id and an unusable one both become nullopt and share one message.
            const auto number = id == finger.end() ? std::nullopt : WholeNumber(*id, 0, maxFingerId);
            if (!number)
                Fail(where + " needs \"id\" (a whole number from 0 to " + std::to_string(maxFingerId) + ")");
            ScriptedTouch touch;
            touch.fingerId = static_cast<int>(*number);
            // Braces evaluate from left to right, so when both are wrong it is x that gets
            // reported.
            touch.position = {ReadNumber(finger, "x", where), ReadNumber(finger, "y", where)};
            touch.phase = ReadPhase(finger, where);
            touches.push_back(touch);
        }
        return touches;
    }

    TouchPhase ReadPhase(const Json& finger, const std::string& where) const {
        const auto phase = finger.find("phase");
        if (phase == finger.end() || !phase->is_string()) Fail(where + " needs \"phase\" (a string)");
        const std::string name = phase->get<std::string>();
        // Compares with TouchPhaseName, so the stream's spelling is the one used for printing,
        // lower case included. A new phase must join this list before a stream can use it.
        for (TouchPhase candidate : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                     TouchPhase::Ended, TouchPhase::Canceled}) {
            if (TouchPhaseName(candidate) == name) return candidate;
        }
        Fail(where + " has phase \"" + name + "\"; it is one of began, moved, stationary, ended, canceled");
    }

    // Fills path, toPath and frames of the given event; the caller has already set its frame, line
    // and kind.
    void ReadDrag(const Json& value, ScriptedInputEvent& event) const {
        if (!value.is_object()) Fail("\"drag\" must be an object with \"from\", \"to\" and \"frames\"");
        for (const auto& [name, field] : value.items()) {
            if (name != "from" && name != "to" && name != "frames")
                Fail("\"drag\" has an unknown field \"" + name + "\"");
        }
        // Checked before at(), which would otherwise throw the JSON library's own exception
        // without the stream's name and line.
        if (!value.contains("from")) Fail("\"drag\" needs \"from\"");
        if (!value.contains("to")) Fail("\"drag\" needs \"to\"");
        event.path = ReadName(value.at("from"), "from", "a path");
        event.toPath = ReadName(value.at("to"), "to", "a path");
        const auto frames = value.find("frames");
        // At least 1, so a drag never has a length of zero frames.
        const auto number = frames == value.end() ? std::nullopt : WholeNumber(*frames, 1, maxDragFrames);
        if (!number) {
            Fail("\"drag\" needs \"frames\" (a whole number from 1 to " + std::to_string(maxDragFrames) +
                 ")");
        }
        event.frames = static_cast<int>(*number);
    }

    // A view, not a copy: the name must outlive the reader.
    std::string_view sourceName;
    int line;
};

// Reads one line into text, without its newline; false at the end of the stream or for a line longer
// than maxLineBytes (then text holds more than that), so an endless line never fills the memory.
bool ReadBoundedLine(std::istream& stream, std::string& text) {
    text.clear();
    // Characters come straight from the buffer, so the size can be checked after each one.
    std::streambuf* buffer = stream.rdbuf();
    using Traits = std::char_traits<char>;
    for (int c = buffer->sbumpc();; c = buffer->sbumpc()) {
        // A last line without a newline still counts as a line; the next call then finds nothing
        // and returns false with empty text.
        if (c == Traits::eof()) return !text.empty();
        if (c == '\n') return true;
        text.push_back(static_cast<char>(c));
        // Exactly 65536 bytes still pass; the next byte stops the reading.
        if (text.size() > maxLineBytes) return false;
    }
}

}  // namespace

std::vector<ScriptedInputEvent> ParseScriptedInput(std::istream& stream, std::string_view sourceName) {
    std::vector<ScriptedInputEvent> events;
    std::string text;
    for (int line = 1;; ++line) {
        const LineReader reader(sourceName, line);
        if (!ReadBoundedLine(stream, text)) {
            // ReadBoundedLine returns false in two cases, and the size of the text tells them
            // apart: too long is an error, empty is the normal end.
            if (text.size() > maxLineBytes)
                reader.Fail("the line is longer than " + ByteCountText(maxLineBytes));
            break;
        }
        // Stops before ++line could overflow the int.
        if (line == std::numeric_limits<int>::max()) reader.Fail("the stream has too many lines");
        // Blank lines are skipped but still counted, so the numbers in messages match the stream.
        // The \r lets an empty line with a Windows line ending pass as blank.
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        events.push_back(reader.Read(reader.Parse(text)));
    }
    std::stable_sort(
        events.begin(), events.end(),
        [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.frame < b.frame; });
    return events;
}

std::vector<ScriptedInputEvent> ParseScriptedInputText(std::string_view text, std::string_view sourceName) {
    std::istringstream stream{std::string(text)};
    return ParseScriptedInput(stream, sourceName);
}

// The file's path becomes the source name, so a bad line is reported as path:line. A file that
// cannot be read raises the same exception type as a bad line, with the reader's reason in the
// message.
std::vector<ScriptedInputEvent> ParseScriptedInputFile(const std::filesystem::path& file) {
    const FileReadResult read = ReadRegularFile(file, maxFileBytes);
    if (!read.IsRead()) {
        throw ScriptedInputError(file.string() +
                                 ": the scripted input stream cannot be read: " + read.problem);
    }
    return ParseScriptedInputText(read.contents, file.string());
}

}  // namespace engine
