/*
 * Feeds wrong JSON values to the field reader and compares the exact messages, each made of file,
 * path and problem. The large table drives one parameterized test that goes through ReadRecord,
 * which reads everything it can and then throws a single ContentError with all issues. The tests
 * at the end use JsonFieldReader directly, which collects issues without throwing, so they can
 * also look at the record that a faulty document leaves behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "tests/engine/content/SampleRecord.h"

namespace engine::testing {
namespace {

using Json = nlohmann::ordered_json;

// One wrong document and all the messages it must give, in order. The label becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct ReadErrorCase {
    std::string label;
    std::string document;
    std::vector<std::string> messages;
};

// Must stay above the table: both are globals of this file, initialized from top to bottom, and
// the table's messages are built from this text.
const std::string file = "content/configs/sample.json: ";

// The numeric limits are tested just by size: 3000000000 is above the int maximum of 2147483647,
// 1e39 is above the largest float of about 3.4e38, and 5000000000 needs more than 32 bits. A
// suggestion appears only for a near name, so "cuont" gets "count" while "colour" gets none. The
// last case lists count before flag, the reverse of the field table, and the messages must follow
// the document.
const std::vector<ReadErrorCase> readErrorCases = {
    {"RootNotAnObject", "[1]", {file + "sample: expected an object, got a list"}},
    {"UnknownField", R"({"colour": 1})", {file + "sample.colour: unknown field"}},
    {"UnknownFieldSuggestsTheNearName",
     R"({"inners": [{}, {"cuont": 1}]})",
     {file + "sample.inners[1].cuont: unknown field (did you mean \"count\"?)"}},
    {"BoolFromNumber", R"({"flag": 1})", {file + "sample.flag: expected a boolean, got a number"}},
    {"IntFromString", R"({"count": "3"})", {file + "sample.count: expected an integer, got a string"}},
    {"IntFromFraction", R"({"count": 2.5})", {file + "sample.count: expected an integer, got 2.5"}},
    {"IntOutOfRange",
     R"({"count": 3000000000})",
     {file + "sample.count: integer 3000000000 is out of range (-2147483648..2147483647)"}},
    {"FloatFromString", R"({"ratio": "x"})", {file + "sample.ratio: expected a number, got a string"}},
    {"FloatOutOfRange",
     R"({"ratio": 1e39})",
     {file + "sample.ratio: number 1e+39 is out of range for a float"}},
    {"StringFromNull", R"({"name": null})", {file + "sample.name: expected a string, got null"}},
    {"EnumUnknownName",
     R"({"shade": "Grey"})",
     {file + "sample.shade: unknown name \"Grey\" (expected one of Dark, Light)"}},
    {"EnumFromNumber", R"({"shade": 1})", {file + "sample.shade: expected one of Dark, Light, got a number"}},
    {"VectorWrongCount", R"({"size": [1]})", {file + "sample.size: expected 2 numbers, got 1"}},
    {"VectorWrongKind",
     R"({"size": "big"})",
     {file + "sample.size: expected a list of 2 numbers or an object with x, y, got a string"}},
    {"VectorUnknownComponent", R"({"position": {"w": 1}})", {file + "sample.position.w: unknown field"}},
    {"VectorComponentNotANumber",
     R"({"position": [1, true, 3]})",
     {file + "sample.position[1]: expected a number, got a boolean"}},
    {"ColorWrongCount", R"({"tint": [1, 1, 1]})", {file + "sample.tint: expected 4 numbers, got 3"}},
    {"CurveNotAnObject",
     R"({"curve": []})",
     {file + "sample.curve: expected an object with keys, got a list"}},
    {"CurveKeyTimeNotANumber",
     R"({"curve": {"keys": [{"time": "0"}]}})",
     {file + "sample.curve.keys[0].time: expected a number, got a string"}},
    {"CurveBadTangentWord",
     R"({"curve": {"keys": [{"inTangent": "infinite"}]}})",
     {file + "sample.curve.keys[0].inTangent: expected a number, \"inf\" or \"-inf\", got \"infinite\""}},
    {"CurveUnknownKeyField",
     R"({"curve": {"keys": [{"tangent": 1}]}})",
     {file + "sample.curve.keys[0].tangent: unknown field (did you mean \"inTangent\"?)"}},
    {"MaskUnknownLayer",
     R"({"mask": ["Default", "Clouds"]})",
     {file + "sample.mask[1]: unknown layer \"Clouds\""}},
    {"MaskLayerNotAName", R"({"mask": [2]})", {file + "sample.mask[0]: expected a layer name, got a number"}},
    {"MaskWrongKind",
     R"({"mask": "Default"})",
     {file + "sample.mask: expected a list of layer names or an integer, got a string"}},
    {"MaskTooWide",
     R"({"mask": 5000000000})",
     {file + "sample.mask: layer mask 5000000000 does not fit in 32 bits"}},
    {"Vector2IntFraction", R"({"cell": [1.5, 2]})", {file + "sample.cell[0]: expected an integer, got 1.5"}},
    {"Vector2IntWrongLength", R"({"cell": [1]})", {file + "sample.cell: expected 2 integers, got 1"}},
    {"Vector2IntUnknownComponent", R"({"cell": {"z": 1}})", {file + "sample.cell.z: unknown field"}},
    {"TemplateNotAString",
     R"({"prefab": 3})",
     {file + "sample.prefab: expected a template path, got a number"}},
    {"AnimatorNotAString",
     R"({"animator": {}})",
     {file + "sample.animator: expected an animator controller path, got an object"}},
    {"SoundNotAString", R"({"sound": 3})", {file + "sample.sound: expected a sound name, got a number"}},
    {"PathLeavingTheContent",
     R"({"prefab": "../secret.json"})",
     {file + "sample.prefab: \"../secret.json\" is not a relative path inside the content directory"}},
    {"AbsolutePath",
     R"({"material": "/etc/passwd"})",
     {file + "sample.material: \"/etc/passwd\" is not a relative path inside the content directory"}},
    {"ListFromNumber", R"({"numbers": 5})", {file + "sample.numbers: expected a list, got a number"}},
    {"ListElementWrongKind",
     R"({"grid": [[1], [2, "x"]]})",
     {file + "sample.grid[1][1]: expected an integer, got a string"}},
    {"NestedRecordFromList", R"({"inner": [1]})", {file + "sample.inner: expected an object, got a list"}},
    {"EveryProblemInFileOrder",
     R"({"count": "x", "name": "ok", "flag": 2, "bogus": 0})",
     {file + "sample.count: expected an integer, got a string",
      file + "sample.flag: expected a boolean, got a number", file + "sample.bogus: unknown field"}},
};

// Puts line breaks between the lines and none at the end, which is the form that ContentError
// gives to what(). An empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        // The inner parentheses matter: the separator is chosen first, from whether anything has
        // been added yet, and only then is the line appended.
        joined += (joined.empty() ? "" : "\n") + line;
    }
    return joined;
}

// Holds no state of its own; it only ties the tests to their parameter type.
class FieldReadErrors : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(FieldReadErrors, ReportsEveryProblemWithFileAndPath) {
    const ReadErrorCase& c = GetParam();
    const Layers layers = SampleLayers();
    try {
        // Json is the ordered variant, which keeps keys as they stand in the text. With a sorting
        // type the messages of the last case could come out in a different order.
        ReadRecord<Sample>(Json::parse(c.document), "content/configs/sample.json", "sample", layers);
        // Reached only if the wrong document was accepted. FAIL returns from the test and does not
        // enter the handler.
        FAIL() << "no ContentError";
    } catch (const ContentError& error) {
        std::vector<std::string> messages;
        for (const ContentIssue& issue : error.Issues()) {
            messages.push_back(issue.Message());
        }
        // Compares the separate issues first and the joined text second, so a failure shows
        // whether the list of issues or only its joining is wrong.
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(std::string(error.what()), Joined(c.messages));
    }
}

INSTANTIATE_TEST_SUITE_P(WrongContent, FieldReadErrors, ::testing::ValuesIn(readErrorCases),
                         [](const ::testing::TestParamInfo<ReadErrorCase>& info) {
                             // Without this function the cases would be numbered, and a failing
                             // one would be hard to find in the table.
                             return info.param.label;
                         });

// One bad value must cost only its own field. The reader works on a record that the caller already
// filled, so a field that is not in the document keeps what it held.
TEST(FieldReader, ReadsTheGoodFieldsAroundABadOneAndKeepsDefaultsOfMissingOnes) {
    const Layers layers = SampleLayers();
    JsonFieldReader reader("content/configs/sample.json", layers);
    Sample sample;
    // Set to something other than zero, so that the check below can tell a value that was kept
    // from one that was reset.
    sample.ratio = 0.5f;
    reader.Read(Json::parse(R"({"count": "x", "name": "kept"})"), "sample", sample);

    EXPECT_EQ(reader.Issues().size(), 1u);
    EXPECT_EQ(sample.name, "kept");
    // The text "x" can't be stored in an integer, so count keeps its earlier 0.
    EXPECT_EQ(sample.count, 0);
    EXPECT_EQ(sample.ratio, 0.5f);
}

// With an empty root path there must be no leading dot: the path is "count" and not ".count". This
// suits files whose fields are named from the top, such as layers.json.
TEST(FieldReader, AnEmptyRootPathStartsPathsAtTheField) {
    const Layers layers = SampleLayers();
    JsonFieldReader reader("layers.json", layers);
    Sample sample;
    reader.Read(Json::parse(R"({"count": true})"), "", sample);
    // Guards the index in the next statement; an EXPECT would go on and read past the end if there
    // were no issue.
    ASSERT_EQ(reader.Issues().size(), 1u);
    EXPECT_EQ(reader.Issues()[0].Message(), "layers.json: count: expected an integer, got a boolean");
}

}  // namespace
}  // namespace engine::testing
