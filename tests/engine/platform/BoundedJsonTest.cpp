/*
 * Runs the bounded JSON readers, plain and ordered, over hostile and ordinary text. A hostile case
 * must end in a JsonReadError with the expected kind and byte from both readers. The other tests
 * compare successful reads with nlohmann::json's own result and check what the duplicate-key
 * callback is told.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/BoundedJson.h"

namespace engine {
namespace {

using Kind = JsonReadError::Kind;

// The byte is counted from 1 and is where reading stopped, so text that ends too early reports one
// past its length.
struct HostileCase {
    const char* name;
    std::string text;
    Kind kind;
    std::size_t byte;
};

// Alternates arrays and objects so that both kinds of nesting count towards the depth. The closing
// loop walks the same indexes backwards to match each opener: depth 3 gives [{"k":[0]}].
std::string Nested(std::size_t depth, const std::string& inner = "0") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += i % 2 == 0 ? "[" : "{\"k\":";
    text += inner;
    for (std::size_t i = depth; i-- > 0;) text += i % 2 == 0 ? "]" : "}";
    return text;
}

void PrintTo(const HostileCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class HostileJson : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileJson, is_one_error_of_its_kind_at_its_byte_for_both_documents) {
    const HostileCase& c = GetParam();
    for (const bool ordered : {false, true}) {
        SCOPED_TRACE(ordered ? "ordered" : "plain");
        try {
            if (ordered) {
                ReadOrderedJson(c.text, {.maxDepth = 64, .onDuplicateKey = {}});
            } else {
                ReadJson(c.text, {.maxDepth = 64, .onDuplicateKey = {}});
            }
            ADD_FAILURE() << "read";
        } catch (const JsonReadError& error) {
            EXPECT_EQ(error.GetKind(), c.kind) << error.Detail();
            EXPECT_EQ(error.Byte(), c.byte) << error.Detail();
            // The inputs hold SECRET as a marker for user data, which must not leak into an error
            // message.
            EXPECT_EQ(std::string(error.what()).find("SECRET"), std::string::npos) << error.what();
        }
    }
}

// Nested(65) spends 6 bytes on each array and object pair, so 64 levels fill 192 bytes and the
// opener that is too deep is byte 193. In the string case the first 8 bytes open one level, so the
// 64th bracket after them is level 65. An out-of-range number is reported at its last byte: 1e999
// covers bytes 12 to 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileJson,
    ::testing::Values(
        HostileCase{"lists_a_hundred_thousand_deep", std::string(100000, '['), Kind::TooDeep, 65},
        HostileCase{"one_past_the_bound", Nested(65), Kind::TooDeep, 6 * 32 + 1},
        HostileCase{"brackets_in_strings_do_not_count", "[\"[[[[\"," + std::string(64, '['), Kind::TooDeep,
                    8 + 64},
        HostileCase{"number_beyond_a_double", "{\"SECRET\": 1e999}", Kind::NumberOutOfRange, 16},
        HostileCase{"negative_number_beyond_a_double", "[-1e400]", Kind::NumberOutOfRange, 7},
        HostileCase{"bad_utf8", "[\"SECRET \xff\"]", Kind::Malformed, 10},
        HostileCase{"truncated", "{\"SECRET\": [1, 2", Kind::Malformed, 17},
        HostileCase{"empty", "", Kind::Malformed, 1},
        HostileCase{"trailing_text", "{} SECRET", Kind::Malformed, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedJson, reads_up_to_the_bound_and_siblings_without_limit) {
    EXPECT_EQ(ReadJson(Nested(64), {.maxDepth = 64, .onDuplicateKey = {}}),
              nlohmann::json::parse(Nested(64)));
    std::string many = "[";
    // These 20000 objects are siblings at depth 2, so a reader that failed to lower its depth on
    // closing would refuse them.
    for (int i = 0; i < 20000; ++i)
        many += (i == 0 ? "" : ",") + std::string("{\"a\":") + std::to_string(i) + "}";
    many += "]";
    const auto document = ReadOrderedJson(many);
    ASSERT_EQ(document.size(), 20000u);
    EXPECT_EQ(document[19999]["a"], 19999);
}

TEST(BoundedJson, ordered_document_keeps_the_order_and_reports_repeats_with_the_last_value_kept) {
    std::vector<std::string> repeats;
    const JsonReadOptions options{
        .maxDepth = 64, .onDuplicateKey = [&](const std::string& path) { repeats.push_back(path); }};
    const auto ordered = ReadOrderedJson(R"({"z": 1, "a": [{"x": 1, "x": 2}], "z": 3, "m": null})", options);
    // A repeated key keeps the place of its first appearance but takes the last value, so z stays
    // in front with 3.
    EXPECT_EQ(ordered.dump(), R"({"z":3,"a":[{"x":2}],"m":null})");
    // Repeats are reported in the order they are met: x inside the array comes before the second
    // z.
    EXPECT_EQ(repeats, (std::vector<std::string>{"a[0].x", "z"}));

    repeats.clear();
    const auto plain = ReadJson(R"({"b": {"q": true, "q": false}})", options);
    EXPECT_EQ(plain, nlohmann::json::parse(R"({"b": {"q": false}})"));
    EXPECT_EQ(repeats, (std::vector<std::string>{"b.q"}));
}

TEST(BoundedJson, documents_match_the_librarys_own_reading) {
    const char* text =
        R"({"s": "\u00e9\ud83d\ude00", "n": [-1, 18446744073709551615, 2.5e-3, true, null], "o": {}})";
    EXPECT_EQ(ReadJson(text), nlohmann::json::parse(text));
    EXPECT_EQ(ReadOrderedJson(text), nlohmann::ordered_json::parse(text));
}

}  // namespace
}  // namespace engine
