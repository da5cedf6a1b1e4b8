#include "engine/content/JsonFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The parser keeps one value of a repeated key and drops the other without a word; content treats that
// as a mistake, so the keys are watched while parsing.
class DuplicateKeyWatch {
public:
    DuplicateKeyWatch(const std::string& file, std::vector<ContentIssue>& issues)
        : file(file), issues(issues) {}

    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                frames.emplace_back();
                frames.back().isArray = event == Json::parse_event_t::array_start;
                break;
            case Json::parse_event_t::key: {
                Frame& object = frames.back();
                object.key = parsed.get<std::string>();
                if (!object.keys.insert(object.key).second) {
                    issues.push_back({file, CurrentPath(), "duplicate key"});
                }
                break;
            }
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                frames.pop_back();
                ElementDone();
                break;
            case Json::parse_event_t::value:
                ElementDone();
                break;
        }
        return true;
    }

private:
    struct Frame {
        bool isArray = false;
        std::size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };

    void ElementDone() {
        if (!frames.empty() && frames.back().isArray) {
            ++frames.back().index;
        }
    }

    std::string CurrentPath() const {
        std::string path;
        for (const Frame& frame : frames) {
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path;
    }

    const std::string& file;
    std::vector<ContentIssue>& issues;
    std::vector<Frame> frames;
};

// The parser counts a token's trailing newline as read, so its own position can be "line 4, column 0"
// for a bad word at the end of line 3; point at the last character that is not white space instead.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t bytesRead) {
    std::size_t end = std::min(bytesRead, text.size());
    while (end > 1 && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    const std::string_view before = text.substr(0, end);
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const auto line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    return {line, std::max<std::size_t>(1, before.size() - lineStart)};
}

// The parser's message is "[json.exception...] parse error at line L, column C: what"; keep the what.
std::string ParseProblem(const nlohmann::json::parse_error& error, std::string_view text) {
    const std::string_view message = error.what();
    const std::size_t columnAt = message.find(", column ");
    const std::size_t colon = message.find(": ", columnAt == std::string_view::npos ? 0 : columnAt);
    const std::string_view what = colon == std::string_view::npos ? message : message.substr(colon + 2);
    const auto [line, column] = LineAndColumn(text, error.byte);
    return "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
           std::string(what);
}

}  // namespace

nlohmann::ordered_json ParseJsonText(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    std::vector<ContentIssue> issues;
    Json json;
    try {
        json = Json::parse(text.begin(), text.end(), DuplicateKeyWatch(file, issues));
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(ContentIssue{file, "", ParseProblem(error, text)});
    }
    ThrowIfAny(std::move(issues));
    return json;
}

nlohmann::ordered_json LoadJsonFile(const std::filesystem::path& path, std::string_view displayName) {
    const std::string file = displayName.empty() ? path.string() : std::string(displayName);
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        throw ContentError(ContentIssue{file, "", "cannot read the file: it is a directory"});
    }
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        const std::string cause = errno != 0 ? std::strerror(errno) : "it cannot be opened";
        throw ContentError(ContentIssue{file, "", "cannot read the file: " + cause});
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        throw ContentError(ContentIssue{file, "", "cannot read the file: reading failed"});
    }
    return ParseJsonText(text.str(), file);
}

}  // namespace engine
