/*
 * Checks how the admin panel turns typed text into a whole number within given bounds, without
 * building a panel. One table covers signs, surrounding spaces, both integer widths and malformed
 * text, and each row expects either a value or a reason for refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "lobby/debug/AdminPanel.h"

namespace Game::UI::Testing {
namespace {

constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
// Widened to 64 bits because the parser takes its bounds and returns its value in that width.
constexpr std::int64_t intMin = std::numeric_limits<int>::min();
constexpr std::int64_t intMax = std::numeric_limits<int>::max();

// Both bounds are inclusive: 2147483647 passes with intMax as the most, while 2147483648 is
// refused although it would fit in 64 bits.
struct InputCase {
    std::string text;
    std::int64_t least;
    std::int64_t most;
    std::optional<std::int64_t> value;
};

TEST(AdminPanelInputs, whole_numbers_of_any_sign_parse_and_others_are_refused_with_a_reason) {
    const InputCase cases[] = {
        {"1", intMin, intMax, 1},
        {" -500 ", int64Min, int64Max, -500},
        {"+7", intMin, intMax, 7},
        {"0", intMin, intMax, 0},
        {"2147483647", intMin, intMax, intMax},
        {"2147483648", intMin, intMax, std::nullopt},
        {"-2147483649", intMin, intMax, std::nullopt},
        {"9223372036854775807", int64Min, int64Max, int64Max},
        {"9223372036854775808", int64Min, int64Max, std::nullopt},
        {"", intMin, intMax, std::nullopt},
        {"   ", intMin, intMax, std::nullopt},
        {"12abc", intMin, intMax, std::nullopt},
        {"1.5", intMin, intMax, std::nullopt},
        {"+-3", intMin, intMax, std::nullopt},
        {"--3", intMin, intMax, std::nullopt},
        {"0x10", intMin, intMax, std::nullopt},
    };
    for (const InputCase& input : cases) {
        const auto parsed = AdminPanel::ParseWholeNumber(input.text, input.least, input.most);
        EXPECT_EQ(parsed.value, input.value) << "'" << input.text << "'";
        // A result carries a value or an error text, never both and never neither.
        EXPECT_EQ(parsed.error.empty(), input.value.has_value())
            << "'" << input.text << "': " << parsed.error;
    }
}

}  // namespace
}  // namespace Game::UI::Testing
