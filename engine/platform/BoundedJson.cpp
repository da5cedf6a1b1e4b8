/*
 * Parses JSON through the library's event interface, building the document in BoundedBuilder
 * instead of the library's own builder. Each opened list or object pushes a frame and each close
 * pops it, so the number of frames is the current depth. A value goes to the root, the end of the
 * open list, or the slot prepared by the last key. The builder stops the parser by returning false
 * and remembers why; Read then turns that into a JsonReadError, or returns the finished root.
 */
#include "engine/platform/BoundedJson.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string KindMessage(JsonReadError::Kind kind, std::size_t byte) {
    const std::string at = " at byte " + std::to_string(byte);
    switch (kind) {
        case JsonReadError::Kind::Malformed:
            return "malformed JSON" + at;
        case JsonReadError::Kind::TooDeep:
            return "JSON nested too deeply" + at;
        case JsonReadError::Kind::NumberOutOfRange:
            return "a JSON number out of range" + at;
    }
    return "unreadable JSON" + at;
}

// The bytes up to and with the bracket that opens the first list or object deeper than maxDepth; the
// text up to there is valid JSON, since the parser got that far, so strings are the only thing to skip.
std::size_t BytesPastDepth(std::string_view text, std::size_t maxDepth) {
    // With maxDepth 1 and the text [1,[2]], the bracket at index 3 raises the depth to 2, so the
    // result is 4.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

template <class Json>
constexpr bool isOrdered = std::is_same_v<Json, nlohmann::ordered_json>;

// Builds the document from the parser's events. The library's own builder with a callback (needed to
// see repeated keys) scans each finished container's parent, and an ordered object looks every key up
// from the start; both make many siblings quadratic, so keys are indexed here as they come.
template <class Json>
class BoundedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    BoundedBuilder(Json& root, const JsonReadOptions& options) : root(root), options(options) {}

    bool null() { return Scalar(Json(nullptr)); }
    bool boolean(bool value) { return Scalar(Json(value)); }
    bool number_integer(number_integer_t value) { return Scalar(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Scalar(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Scalar(Json(value)); }
    bool string(string_t& value) { return Scalar(Json(std::move(value))); }
    bool binary(binary_t& value) { return Scalar(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Makes an entry holding null for the key and points slot at it; the value event that follows
    // fills it. A repeated key reuses its entry, so the last value wins, and in an ordered object
    // it stays at the first one's position.
    bool key(string_t& key) {
        Frame& frame = frames.back();
        auto& object = *frame.container->template get_ptr<typename Json::object_t*>();
        bool repeated = false;
        if constexpr (isOrdered<Json>) {
            // The index stores positions, not pointers, because the entry list moves its elements
            // as it grows. The new key's position is the size before it is appended.
            const auto [known, added] = frame.keyIndex.try_emplace(key, object.size());
            repeated = !added;
            if (added) {
                // The underlying list: the map's own insert would search every key again.
                using Entries = std::vector<typename Json::object_t::value_type>;
                static_cast<Entries&>(object).emplace_back(key, nullptr);
                slot = &object.back().second;
            } else {
                slot = &(object.begin() + static_cast<std::ptrdiff_t>(known->second))->second;
                *slot = nullptr;
            }
        } else {
            const auto [entry, added] = object.emplace(key, nullptr);
            repeated = !added;
            entry->second = nullptr;
            slot = &entry->second;
        }
        // Stored before the report below, since CurrentPath reads the key from the frame.
        frame.key = std::move(key);
        if (repeated && options.onDuplicateKey) options.onDuplicateKey(CurrentPath());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) {
        // The parser raises 406 for a number that does not fit a double.
        const auto kind = dynamic_cast<const nlohmann::json::out_of_range*>(&error) != nullptr
                              ? JsonReadError::Kind::NumberOutOfRange
                              : JsonReadError::Kind::Malformed;
        // Kept rather than thrown here: returning false ends the parse, and Read throws it
        // afterwards.
        failure.emplace(kind, position, error.what());
        return false;
    }

    const std::optional<JsonReadError>& Failure() const { return failure; }
    bool WentTooDeep() const { return tooDeep; }

private:
    // One open list or object. The container pointer stays good while the frame is open, because
    // its parent gets no new element until it closes. The key and index serve objects; only
    // ordered ones fill the index.
    struct Frame {
        Json* container;
        string_t key;
        std::unordered_map<std::string, std::size_t> keyIndex;
    };

    bool Scalar(Json&& value) {
        Place(std::move(value));
        return true;
    }

    // Puts a value where the next one belongs: the root, the end of the open list, or the last key.
    Json* Place(Json&& value) {
        if (frames.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& container = *frames.back().container;
        if (container.is_array()) {
            auto& list = *container.template get_ptr<typename Json::array_t*>();
            list.push_back(std::move(value));
            return &list.back();
        }
        *slot = std::move(value);
        return slot;
    }

    bool Open(Json&& container) {
        // Checked before anything is placed: with maxDepth 64, the 65th nested container is
        // refused while 64 frames are open.
        if (frames.size() >= options.maxDepth) {
            tooDeep = true;
            return false;
        }
        // The empty container is placed in its parent first, and the frame points at that stored
        // copy, so later values land directly in the document and closing needs only a pop.
        frames.push_back({Place(std::move(container)), {}, {}});
        return true;
    }

    bool Close() {
        frames.pop_back();
        return true;
    }

    std::string CurrentPath() const {
        std::string path;
        for (const Frame& frame : frames) {
            if (frame.container->is_array()) {
                // The element being read is already in the list, so its index is size minus one.
                // For "list[1].x" the frames are the root with key "list", a list of two elements,
                // and an object with key "x".
                path += "[" + std::to_string(frame.container->size() - 1) + "]";
            } else {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path;
    }

    Json& root;
    const JsonReadOptions& options;
    std::vector<Frame> frames;
    // Where the next value of the innermost open object goes. Nested objects overwrite it, which
    // is harmless because a parent object sets it again with its next key.
    Json* slot = nullptr;
    std::optional<JsonReadError> failure;
    bool tooDeep = false;
};

template <class Json>
Json Read(std::string_view text, const JsonReadOptions& options) {
    Json root;
    BoundedBuilder<Json> builder(root, options);
    bool complete = false;
    try {
        complete = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        throw JsonReadError(JsonReadError::Kind::Malformed, 0, error.what());
    }
    if (builder.Failure()) throw *builder.Failure();
    // A depth stop raises no parse error, so it has its own flag, and the byte is found by
    // scanning the text again, only on this failure.
    if (builder.WentTooDeep()) {
        throw JsonReadError(JsonReadError::Kind::TooDeep, BytesPastDepth(text, options.maxDepth),
                            "nesting deeper than " + std::to_string(options.maxDepth) + " levels");
    }
    if (!complete) throw JsonReadError(JsonReadError::Kind::Malformed, 0, "the text stopped being read");
    return root;
}

}  // namespace

JsonReadError::JsonReadError(Kind kind, std::size_t byte, std::string detail)
    : std::runtime_error(KindMessage(kind, byte)), kind(kind), byte(byte), detail(std::move(detail)) {}

nlohmann::json ReadJson(std::string_view text, const JsonReadOptions& options) {
    return Read<nlohmann::json>(text, options);
}

nlohmann::ordered_json ReadOrderedJson(std::string_view text, const JsonReadOptions& options) {
    return Read<nlohmann::ordered_json>(text, options);
}

}  // namespace engine
