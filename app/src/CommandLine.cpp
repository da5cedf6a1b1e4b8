/*
 * Reads the arguments in one pass from left to right and gives back a run, a help request or an
 * error. Parser matches each option's name and takes its value from the text after '=' or from the
 * next argument, moving one shared position past whatever it has used. A wrong argument is thrown
 * as OptionsError from wherever it is noticed, and ParseCommandLine turns it into the Error
 * outcome, so callers look at the outcome and need no try block for bad options.
 */
#include "app/src/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "app/src/ExitCode.h"

namespace dronegame {
namespace {

// A type of its own, so that ParseCommandLine catches wrong arguments only and lets other
// exceptions pass.
class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Accepts the text only when all of it is read as a number that fits Number and is not below
// `least`. For --frames, "60" gives 60, while "60x" leaves a character unread, "0" is below 1 and
// an empty text has no digits; these three end in the same message.
template <class Number>
Number ParseWholeNumber(std::string_view option, std::string_view text, Number least) {
    Number value{};
    // from_chars skips no leading spaces, takes no plus sign and reads a minus sign for signed
    // types only, so "--seed -1" is refused and does not wrap round to a large seed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least) {
        throw OptionsError(std::string(option) + " needs a whole number from " + std::to_string(least) +
                           " to " + std::to_string(std::numeric_limits<Number>::max()) + ", not '" +
                           std::string(text) + "'");
    }
    return value;
}

std::filesystem::path ParsePath(std::string_view option, std::string_view text) {
    // An empty text comes from "--input=" or from an empty argument in the value's place.
    if (text.empty()) throw OptionsError(std::string(option) + " needs a path, not an empty text");
    return std::filesystem::path(std::string(text));
}

// Splits the arguments into options and values and applies them one at a time.
class Parser {
public:
    // Keeps a reference, so the vector must outlive the parser.
    explicit Parser(const std::vector<std::string>& arguments) : arguments(arguments) {}

    CommandLine Parse() {
        CommandLine result;
        // The position moves past the option before Apply runs, so Value finds the option's own
        // value there and moves past it too. With "--frames 60 --headless" it goes from 0 to 1, to
        // 2 once the 60 is taken, and to 3 at the end.
        while (next < arguments.size()) {
            const std::string_view argument = arguments[next++];
            if (argument == "--help" || argument == "-h") {
                // Whatever follows the help option stays unread, but an error before it has
                // already been thrown: "--help --bogus" shows the help, "--bogus --help" is an
                // error.
                result.outcome = CommandLine::Outcome::Help;
                return result;
            }
            Apply(argument, result.options);
        }
        // Tested after the last argument, so --frames may stand before or after --screenshot.
        if (result.options.screenshotFile && !result.options.frames) {
            throw OptionsError(
                "--screenshot needs --frames N: the number of frames to render before the shot");
        }
        return result;
    }

private:
    void Apply(std::string_view argument, AppOptions& options) {
        if (!argument.starts_with("--")) {
            throw OptionsError("unexpected argument '" + std::string(argument) + "'; options start with --");
        }
        // Only the first '=' splits, so a value may contain more of them: "--input=a=b" gives the
        // name "--input" and the value "a=b". Without one, find returns npos and substr takes the
        // whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const std::optional<std::string_view> inlineValue =
            equals == std::string_view::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
        // Only the name is remembered, without its value, so "--frames 60 --frames=90" is refused
        // as a repeat and neither number silently wins.
        if (!seen.insert(std::string(name)).second) {
            throw OptionsError(std::string(name) + " is given twice");
        }
        if (name == "--headless") {
            // "--headless=" is refused as well: its value is empty but present.
            if (inlineValue) throw OptionsError("--headless takes no value");
            options.headless = true;
        } else if (name == "--log-state-machines") {
            if (inlineValue) throw OptionsError("--log-state-machines takes no value");
            options.logStateMachines = true;
        } else if (name == "--frames") {
            options.frames = ParseWholeNumber<int>(name, Value(name, inlineValue, "N"), 1);
        } else if (name == "--seed") {
            options.seed = ParseWholeNumber<std::uint32_t>(name, Value(name, inlineValue, "N"), 0);
        } else if (name == "--input") {
            options.inputFile = ParsePath(name, Value(name, inlineValue, "FILE"));
        } else if (name == "--data-dir") {
            options.dataDirectory = ParsePath(name, Value(name, inlineValue, "DIR"));
        } else if (name == "--screenshot") {
            options.screenshotFile = ParsePath(name, Value(name, inlineValue, "FILE"));
        } else if (name == "--content") {
            options.contentDirectory = ParsePath(name, Value(name, inlineValue, "DIR"));
        } else {
            throw OptionsError("unknown option '" + std::string(name) + "'");
        }
    }

    // Taking the next argument also moves the position on, so Parse does not read the value as an
    // option. A value that itself starts with "--" can be given only after '=', as in
    // "--input=--take.json". `what` is used just for the error text.
    std::string_view Value(std::string_view name, std::optional<std::string_view> inlineValue,
                           std::string_view what) {
        if (inlineValue) return *inlineValue;
        // An option in the value's place means the value was left out.
        if (next >= arguments.size() || arguments[next].starts_with("--")) {
            throw OptionsError(std::string(name) + " needs a value: " + std::string(name) + " " +
                               std::string(what));
        }
        return arguments[next++];
    }

    const std::vector<std::string>& arguments;
    std::size_t next = 0;
    std::set<std::string, std::less<>> seen;
};

}  // namespace

int CommandLine::ExitCode() const {
    return outcome == Outcome::Error ? ExitCode::badOptions : ExitCode::success;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    try {
        return Parser(arguments).Parse();
    } catch (const OptionsError& error) {
        // A new result, so options applied before the error do not reach the caller.
        CommandLine result;
        result.outcome = CommandLine::Outcome::Error;
        result.message = error.what();
        return result;
    }
}

// The text is written apart from Parser::Apply, so a change to an option, its range or the exit
// codes has to be made here as well.
std::string UsageText(std::string_view programName) {
    const std::string name(programName);
    return "Usage: " + name +
           " [options]\n"
           "A drone-combat game. Without --headless it opens a window: the mouse is a finger, F1 lists the "
           "keys,\n"
           "F2 shows the state machines, Escape quits.\n"
           "\n"
           "  --headless          run without a window, on a fixed clock of 60 frames a second\n"
           "  --frames N          stop after N frames (N >= 1)\n"
           "  --input FILE        play a scripted input stream (JSON lines)\n"
           "  --data-dir DIR      keep saves and records in DIR (made when missing);\n"
           "                      default $XDG_DATA_HOME/dronegame or ~/.local/share/dronegame\n"
           "  --seed N            seed the random generator (0 to 4294967295)\n"
           "  --screenshot FILE   render --frames N frames offscreen and write the last as a PNG\n"
           "  --content DIR       read the game's content from DIR\n"
           "  --log-state-machines  headless: log each state machine's state and transitions\n"
           "  --help              show this text\n"
           "\n"
           "Exit codes: 0 done, 1 the run failed (content, saves, input), 2 bad options.\n"
           "Example: " +
           name + " --headless --frames 300 --data-dir /tmp/dronegame\n";
}

}  // namespace dronegame
