#include "engine/content/JsonFile.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/RegularFileRead.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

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
std::string ParseProblem(const JsonReadError& error) {
    const std::string_view message = error.Detail();
    const std::size_t columnAt = message.find(", column ");
    const std::size_t colon = message.find(": ", columnAt == std::string_view::npos ? 0 : columnAt);
    return std::string(colon == std::string_view::npos ? message : message.substr(colon + 2));
}

}  // namespace

nlohmann::ordered_json ParseJsonText(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    std::vector<ContentIssue> issues;
    JsonReadOptions options;
    options.maxDepth = maxContentDepth;
    // The reader keeps one value of a repeated key; content treats that as a mistake.
    options.onDuplicateKey = [&](const std::string& path) {
        issues.push_back({file, path, "duplicate key"});
    };
    Json json;
    try {
        json = ReadOrderedJson(text, options);
    } catch (const JsonReadError& error) {
        const auto [line, column] = LineAndColumn(text, error.Byte());
        std::string problem;
        switch (error.GetKind()) {
            case JsonReadError::Kind::Malformed:
                problem = ParseProblem(error);
                break;
            case JsonReadError::Kind::NumberOutOfRange:
                problem = "a number beyond the range of a double";
                break;
            case JsonReadError::Kind::TooDeep:
                problem =
                    "lists and objects nested deeper than " + std::to_string(maxContentDepth) + " levels";
                break;
        }
        throw ContentError(ContentIssue{file, "",
                                        "malformed JSON at line " + std::to_string(line) + ", column " +
                                            std::to_string(column) + ": " + problem});
    }
    ThrowIfAny(std::move(issues));
    return json;
}

nlohmann::ordered_json LoadJsonFile(const std::filesystem::path& path, std::string_view displayName) {
    const std::string file = displayName.empty() ? path.string() : std::string(displayName);
    FileReadResult read = ReadRegularFile(path, maxContentFileBytes);
    if (!read.IsRead()) {
        throw ContentError(ContentIssue{file, "", "cannot read the file: " + read.problem});
    }
    return ParseJsonText(read.contents, file);
}

}  // namespace engine
