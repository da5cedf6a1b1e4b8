#include "engine/input/ScriptedInputParser.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/input/ScriptedInputError.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Kind = ScriptedInputEvent::Kind;

struct EventKey {
    std::string_view name;
    Kind kind;
};

constexpr std::array<EventKey, 7> eventKeys{{
    {"touch", Kind::Touch},
    {"press", Kind::Press},
    {"release", Kind::Release},
    {"click", Kind::Click},
    {"drag", Kind::Drag},
    {"key", Kind::Key},
    {"quit", Kind::Quit},
}};

class LineReader {
public:
    LineReader(std::string_view sourceName, int line) : sourceName(sourceName), line(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw ScriptedInputError(std::string(sourceName) + ":" + std::to_string(line) + ": " + what);
    }

    ScriptedInputEvent Read(const Json& object) const {
        if (!object.is_object()) Fail("an event is a JSON object");
        ScriptedInputEvent event;
        event.line = line;
        event.frame = ReadFrame(object);
        const EventKey& key = FindEventKey(object);
        event.kind = key.kind;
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
                if (value != true) Fail("\"quit\" must be true");
                break;
        }
        return event;
    }

private:
    std::uint64_t ReadFrame(const Json& object) const {
        const auto frame = object.find("frame");
        if (frame == object.end()) Fail("an event needs \"frame\"");
        if (!frame->is_number_integer() || frame->get<std::int64_t>() < 0) {
            Fail("\"frame\" must be a whole number of at least 0, not " + frame->dump());
        }
        return frame->get<std::uint64_t>();
    }

    const EventKey& FindEventKey(const Json& object) const {
        const EventKey* found = nullptr;
        for (const auto& [name, value] : object.items()) {
            if (name == "frame") continue;
            const auto key = std::find_if(eventKeys.begin(), eventKeys.end(),
                                          [&](const EventKey& candidate) { return candidate.name == name; });
            if (key == eventKeys.end()) Fail("unknown field \"" + name + "\"");
            if (found)
                Fail("one event per line, but it has \"" + std::string(found->name) + "\" and \"" + name +
                     "\"");
            found = &*key;
        }
        if (!found) Fail("an event needs one of touch, press, release, click, drag, key, quit");
        return *found;
    }

    std::string ReadName(const Json& value, std::string_view field, std::string_view what) const {
        if (!value.is_string() || value.get<std::string>().empty()) {
            Fail("\"" + std::string(field) + "\" must be " + std::string(what) +
                 " (a non-empty string), not " + value.dump());
        }
        return value.get<std::string>();
    }

    float ReadNumber(const Json& object, const char* field, std::string_view where) const {
        const auto found = object.find(field);
        if (found == object.end() || !found->is_number()) {
            Fail(std::string(where) + " needs \"" + field + "\" (a number)");
        }
        return found->get<float>();
    }

    std::vector<ScriptedTouch> ReadTouches(const Json& value) const {
        if (!value.is_array() || value.empty()) Fail("\"touch\" must be a non-empty list of fingers");
        std::vector<ScriptedTouch> touches;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& finger = value[i];
            const std::string where = "touch " + std::to_string(i);
            if (!finger.is_object()) Fail(where + " must be an object");
            for (const auto& [name, field] : finger.items()) {
                if (name != "id" && name != "x" && name != "y" && name != "phase") {
                    Fail(where + " has an unknown field \"" + name + "\"");
                }
            }
            const auto id = finger.find("id");
            if (id == finger.end() || !id->is_number_integer() || id->get<std::int64_t>() < 0) {
                Fail(where + " needs \"id\" (a whole number of at least 0)");
            }
            ScriptedTouch touch;
            touch.fingerId = id->get<int>();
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
        for (TouchPhase candidate : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                     TouchPhase::Ended, TouchPhase::Canceled}) {
            if (TouchPhaseName(candidate) == name) return candidate;
        }
        Fail(where + " has phase \"" + name + "\"; it is one of began, moved, stationary, ended, canceled");
    }

    void ReadDrag(const Json& value, ScriptedInputEvent& event) const {
        if (!value.is_object()) Fail("\"drag\" must be an object with \"from\", \"to\" and \"frames\"");
        for (const auto& [name, field] : value.items()) {
            if (name != "from" && name != "to" && name != "frames")
                Fail("\"drag\" has an unknown field \"" + name + "\"");
        }
        if (!value.contains("from")) Fail("\"drag\" needs \"from\"");
        if (!value.contains("to")) Fail("\"drag\" needs \"to\"");
        event.path = ReadName(value.at("from"), "from", "a path");
        event.toPath = ReadName(value.at("to"), "to", "a path");
        const auto frames = value.find("frames");
        if (frames == value.end() || !frames->is_number_integer() || frames->get<std::int64_t>() < 1) {
            Fail("\"drag\" needs \"frames\" (a whole number of at least 1)");
        }
        event.frames = frames->get<int>();
    }

    std::string_view sourceName;
    int line;
};

}  // namespace

std::vector<ScriptedInputEvent> ParseScriptedInput(std::istream& stream, std::string_view sourceName) {
    std::vector<ScriptedInputEvent> events;
    std::string text;
    for (int line = 1; std::getline(stream, text); ++line) {
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        const LineReader reader(sourceName, line);
        Json object;
        try {
            object = Json::parse(text);
        } catch (const Json::parse_error& error) {
            reader.Fail(std::string("not JSON: ") + error.what());
        }
        events.push_back(reader.Read(object));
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

std::vector<ScriptedInputEvent> ParseScriptedInputFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ScriptedInputError(file.string() + ": the scripted input stream cannot be opened");
    return ParseScriptedInput(stream, file.string());
}

}  // namespace engine
