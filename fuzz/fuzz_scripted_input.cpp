// The scripted input stream: any text is events or a ScriptedInputError naming its line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/InputTypes.h"
#include "engine/input/ScriptedInputParser.h"
#include "fuzz/FuzzFolder.h"

// Tests both outcomes, the parsed events and the error text. An exception of another type escapes
// and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto events = engine::ParseScriptedInputText(fuzz::Text(data, size), "fuzz.jsonl");
        for (const auto& event : events) {
            // Lines count from 1, finger ids from 0, and a drag lasts at least one frame.
            if (event.line < 1) std::abort();
            for (const auto& touch : event.touches) {
                if (touch.fingerId < 0) std::abort();
            }
            if (event.kind == engine::ScriptedInputEvent::Kind::Drag && event.frames < 1) std::abort();
        }
    } catch (const engine::ScriptedInputError& error) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (std::string(error.what()).rfind("fuzz.jsonl:", 0) != 0) std::abort();
    }
    return 0;
}
