#pragma once

// Reads JSON text that may be hostile (saved files, content, scripted input) into a document: nesting
// past a bound, malformed text and numbers beyond a double are all one JsonReadError, and the time is
// linear in the text, however many keys or elements an object or list has.

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class JsonReadError : public std::runtime_error {
public:
    enum class Kind { Malformed, TooDeep, NumberOutOfRange };

    // The message names the kind and the byte, never the text, which may hold a secret.
    JsonReadError(Kind kind, std::size_t byte, std::string detail);

    Kind GetKind() const { return kind; }
    // How many bytes were read when reading stopped; the last one is at fault.
    std::size_t Byte() const { return byte; }
    // The parser's own words; they may quote the text near the fault.
    const std::string& Detail() const { return detail; }

private:
    Kind kind;
    std::size_t byte;
    std::string detail;
};

struct JsonReadOptions {
    // Lists and objects inside one another; the outermost one is level 1.
    std::size_t maxDepth = 64;
    // Called for each key repeated within one object with its path ("list[1].x"); the last value is kept.
    std::function<void(const std::string& path)> onDuplicateKey;
};

nlohmann::json ReadJson(std::string_view text, const JsonReadOptions& options = {});
nlohmann::ordered_json ReadOrderedJson(std::string_view text, const JsonReadOptions& options = {});

}  // namespace engine
