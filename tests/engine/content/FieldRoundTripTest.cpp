/*
 * Checks that each kind of field can be read from JSON, stored, written in one fixed form and read
 * again without change. The table drives a test that goes from authored text to a Sample, to
 * canonical JSON, to a second Sample and to JSON once more. The writer tests cover the order of
 * keys, defaults, values without a name and text output. The asset tests replace the file loader
 * with a recording resolver, so they see what a field asks for without needing asset files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFieldWriter.h"
#include "tests/engine/content/RecordingAssets.h"
#include "tests/engine/content/SampleRecord.h"

namespace engine::testing {
namespace {

using Json = nlohmann::ordered_json;

// One field of Sample with one way to write it. The input and the written form often differ,
// because several spellings are accepted but a single one is produced.
struct RoundTripCase {
    std::string label;
    std::string field;
    // The authored JSON value, what the reader must have stored, and the JSON the writer gives back.
    std::string input;
    // A predicate and not a value, since the fields have different types. It checks the record
    // itself, so a reader and a writer that make matching mistakes can't cancel each other out.
    std::function<bool(const Sample&)> stored;
    std::string written;
};

std::vector<Keyframe> KeysOf(const Sample& sample) {
    return sample.curve.Keys();
}

// JSON has no number for infinity, so a step tangent is spelled "inf" in the file and becomes this
// value in the key.
const float infinity = std::numeric_limits<float>::infinity();

// Masks show best how the canonical form is chosen. 22 is 16 + 4 + 2, so bits 1, 2 and 4 are set,
// and as all three layers have names they are written as names, lowest bit first. 1048577 is 2^20
// + 1; layer 20 has no name, so the whole mask stays a number and no bit is lost. -1 sets all 32
// bits and comes back as 4294967295. Objects for vectors and colors may leave out components,
// which then keep the default, such as white for a tint.
const std::vector<RoundTripCase> roundTripCases = {
    {"Bool", "flag", "true", [](const Sample& s) { return s.flag; }, "true"},
    {"NegativeInt", "count", "-42", [](const Sample& s) { return s.count == -42; }, "-42"},
    {"IntegralFloatAsInt", "count", "3.0", [](const Sample& s) { return s.count == 3; }, "3"},
    {"Float", "ratio", "0.1", [](const Sample& s) { return s.ratio == 0.1f; }, "0.1"},
    {"IntegerAsFloat", "ratio", "2", [](const Sample& s) { return s.ratio == 2.0f; }, "2.0"},
    {"String", "name", "\"Scout \\\"A\\\"\"", [](const Sample& s) { return s.name == "Scout \"A\""; },
     "\"Scout \\\"A\\\"\""},
    {"EnumByName", "shade", "\"Light\"", [](const Sample& s) { return s.shade == Shade::Light; },
     "\"Light\""},
    {"Vector2List", "size", "[1.5, -2]", [](const Sample& s) { return s.size == Vector2(1.5f, -2.0f); },
     "[1.5, -2.0]"},
    {"Vector2ObjectKeepsMissing", "size", "{\"y\": 3}",
     [](const Sample& s) { return s.size == Vector2(0, 3); }, "[0.0, 3.0]"},
    {"Vector3List", "position", "[1, 2, 3]", [](const Sample& s) { return s.position == Vector3(1, 2, 3); },
     "[1.0, 2.0, 3.0]"},
    {"Vector3Object", "position", "{\"x\": 1, \"z\": -2}",
     [](const Sample& s) { return s.position == Vector3(1, 0, -2); }, "[1.0, 0.0, -2.0]"},
    {"ColorObject", "tint", "{\"r\": 1, \"g\": 0.5, \"b\": 0, \"a\": 0.25}",
     [](const Sample& s) { return s.tint == Color(1, 0.5f, 0, 0.25f); },
     "{\"r\": 1.0, \"g\": 0.5, \"b\": 0.0, \"a\": 0.25}"},
    {"ColorList", "tint", "[0.1, 0.2, 0.3, 0.4]",
     [](const Sample& s) { return s.tint == Color(0.1f, 0.2f, 0.3f, 0.4f); },
     "{\"r\": 0.1, \"g\": 0.2, \"b\": 0.3, \"a\": 0.4}"},
    {"ColorObjectKeepsDefaultWhite", "tint", "{\"g\": 0}",
     [](const Sample& s) { return s.tint == Color(1, 0, 1, 1); },
     "{\"r\": 1.0, \"g\": 0.0, \"b\": 1.0, \"a\": 1.0}"},
    {"CurveKeysSortedAndStepTangent", "curve",
     R"({"keys": [{"time": 1, "value": 2, "inTangent": "inf"}, {"time": 0, "value": 1, "outTangent": -0.5}]})",
     [](const Sample& s) {
         // The input gives time 1 before time 0, so this order proves that keys are sorted. Each
         // key is time, value, in tangent and out tangent, and the tangents that were left out are
         // 0.
         return KeysOf(s) == std::vector<Keyframe>{{0, 1, 0, -0.5f}, {1, 2, infinity, 0}};
     },
     R"({"keys": [{"time": 0.0, "value": 1.0, "inTangent": 0.0, "outTangent": -0.5},
                  {"time": 1.0, "value": 2.0, "inTangent": "inf", "outTangent": 0.0}]})"},
    {"MaskByNamesInLayerOrder", "mask", "[\"Units\", \"Default\"]",
     [](const Sample& s) { return s.mask.bits == 0b1001u; }, "[\"Default\", \"Units\"]"},
    {"MaskIntegerOfNamedLayers", "mask", "22", [](const Sample& s) { return s.mask.bits == 0b10110u; },
     "[\"Water\", \"IgnoreRaycast\", \"Buildings\"]"},
    {"MaskIntegerWithUnnamedLayer", "mask", "1048577",
     [](const Sample& s) { return s.mask.bits == ((1u << 20) | 1u); }, "1048577"},
    {"MaskMinusOneIsEverything", "mask", "-1", [](const Sample& s) { return s.mask.bits == 0xFFFFFFFFu; },
     "4294967295"},
    {"EmptyMask", "mask", "[]", [](const Sample& s) { return s.mask.bits == 0; }, "[]"},
    {"TemplatePath", "prefab", "\"templates/bullets/bullet_small.json\"",
     [](const Sample& s) { return s.prefab.path == "templates/bullets/bullet_small.json"; },
     "\"templates/bullets/bullet_small.json\""},
    {"EmptyPathIsNone", "prefab", "\"\"",
     [](const Sample& s) { return !s.prefab.IsSet() && s.prefab.path.empty(); }, "\"\""},
    {"Vector2IntList", "cell", "[3, -4]", [](const Sample& s) { return s.cell == Vector2Int(3, -4); },
     "[3, -4]"},
    {"Vector2IntObjectKeepsMissing", "cell", "{\"y\": 2}",
     [](const Sample& s) { return s.cell == Vector2Int(0, 2); }, "[0, 2]"},
    {"Vector2IntIntegralFloats", "cell", "[2.0, 5]",
     [](const Sample& s) { return s.cell == Vector2Int(2, 5); }, "[2, 5]"},
    {"MaterialPath", "material", "\"materials/night.json\"",
     [](const Sample& s) { return s.material.path == "materials/night.json"; }, "\"materials/night.json\""},
    {"SpritePath", "sprite", "\"sprites/drone.json\"",
     [](const Sample& s) { return s.sprite.path == "sprites/drone.json"; }, "\"sprites/drone.json\""},
    {"ParticleEffectPath", "effect", "\"templates/effects/boom.json\"",
     [](const Sample& s) { return s.effect.path == "templates/effects/boom.json"; },
     "\"templates/effects/boom.json\""},
    {"SoundNameIsNotAPath", "sound", "\"Explosion Big\"",
     [](const Sample& s) { return s.sound.path == "Explosion Big"; }, "\"Explosion Big\""},
    {"AnimatorControllerPath", "animator", "\"animators/soldier.json\"",
     [](const Sample& s) { return s.animator.path == "animators/soldier.json"; },
     "\"animators/soldier.json\""},
    {"DataAssetPath", "data", "\"configs/look.json\"",
     [](const Sample& s) { return s.data.path == "configs/look.json"; }, "\"configs/look.json\""},
    {"ListOfInts", "numbers", "[3, 1, 2]",
     [](const Sample& s) {
         // Lists keep the order of the file; nothing is sorted, unlike the keys of a curve.
         return s.numbers == std::vector<int>{3, 1, 2};
     },
     "[3, 1, 2]"},
    {"ListOfEnums", "shades", "[\"Light\", \"Dark\"]",
     [](const Sample& s) {
         return s.shades == std::vector<Shade>{Shade::Light, Shade::Dark};
     },
     "[\"Light\", \"Dark\"]"},
    {"ListOfRecordsGetsFreshDefaults", "inners", "[{\"count\": 1}, {\"label\": \"b\"}]",
     [](const Sample& s) {
         // The second element doesn't give a count and must get 0, not the 1 of the element before
         // it, so each element has to start from a new record.
         return s.inners.size() == 2 && s.inners[0].count == 1 && s.inners[1].count == 0 &&
                s.inners[1].label == "b";
     },
     "[{\"count\": 1, \"label\": \"\"}, {\"count\": 0, \"label\": \"b\"}]"},
    {"ListOfLists", "grid", "[[1], [], [2, 3]]",
     [](const Sample& s) {
         // The empty list in the middle must stay as an element, or the later rows would move up.
         return s.grid == std::vector<std::vector<int>>{{1}, {}, {2, 3}};
     },
     "[[1], [], [2, 3]]"},
    {"NestedRecord", "inner", "{\"label\": \"x\"}",
     [](const Sample& s) { return s.inner.label == "x" && s.inner.count == 0; },
     "{\"count\": 0, \"label\": \"x\"}"},
};

// The fixture is stateless; each case makes its own layers, resolver and records.
class FieldRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(FieldRoundTrip, ReadsTheValueAndWritesItBackInCanonicalForm) {
    const RoundTripCase& c = GetParam();
    const Layers layers = SampleLayers();
    // The document is put together as text, so an input must be valid JSON by itself, with its own
    // quotes if it is a string.
    const Json document = Json::parse("{\"" + c.field + "\": " + c.input + "}");

    // Stands in for loading, so that cases with a path such as "materials/night.json" can be read
    // although no such file is written.
    RecordingAssets assets;
    const auto sample = ReadRecord<Sample>(document, "content/sample.json", "sample", layers, assets);
    EXPECT_TRUE(c.stored(sample));

    Json written;
    JsonFieldWriter(layers).Write(sample, written);
    // Numbers are compared by value, so 2 and 2.0 count as equal here. The value still has to be
    // the short decimal: 0.1f merely widened to double is about 0.10000000149, which is not equal
    // to the parsed 0.1.
    EXPECT_EQ(written.at(c.field), Json::parse(c.written));

    // The second pass starts from the written form and not from the input, which shows that the
    // canonical form is itself readable content.
    const auto again = ReadRecord<Sample>(written, "content/sample.json", "sample", layers, assets);
    Json rewritten;
    JsonFieldWriter(layers).Write(again, rewritten);
    // Compares text, which is stricter than comparing values: key order and number format must
    // match too. A difference here would mean that saving a file twice could change it.
    EXPECT_EQ(rewritten.dump(), written.dump());
}

INSTANTIATE_TEST_SUITE_P(EveryFieldKind, FieldRoundTrip, ::testing::ValuesIn(roundTripCases),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             // The labels become test names, so they must be unique and hold only
                             // letters, digits or underscores.
                             return info.param.label;
                         });

TEST(FieldWriter, WritesEveryFieldInTableOrderWithDefaults) {
    const Layers layers = SampleLayers();
    Json written;
    // A default Sample leaves its lists, paths and curve empty, yet each of them must still be
    // written.
    JsonFieldWriter(layers).Write(Sample{}, written);

    std::vector<std::string> keys;
    // The ordered JSON type gives keys back in the order in which they were added, so this loop
    // sees the order the writer used. A sorting type would give alphabetical order instead.
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
    }
    // This list mirrors the order of the field table of Sample. A field that is added, renamed or
    // moved there must be changed here as well.
    EXPECT_EQ(keys, (std::vector<std::string>{"flag",     "count",    "ratio",  "name",  "shade",    "size",
                                              "cell",     "position", "tint",   "curve", "mask",     "prefab",
                                              "material", "sprite",   "effect", "sound", "animator", "data",
                                              "numbers",  "shades",   "inners", "grid",  "inner"}));
    // An empty curve keeps its object form with an empty list, so it is never written as null or
    // as a bare list.
    EXPECT_EQ(written.at("curve"), Json::parse(R"({"keys": []})"));
}

TEST(FieldWriter, AValueWithoutANameIsWrittenAsItsNumber) {
    Sample sample;
    // An enum value that the shade names don't cover, so the writer has no word for it.
    sample.shade = Shade::Unnamed;
    const Layers layers = SampleLayers();
    Json written;
    JsonFieldWriter(layers).Write(sample, written);
    // The number is written so that the value is not lost or replaced by a wrong name. The reader
    // accepts only names for this field, so such output does not read back.
    EXPECT_EQ(written.at("shade"), 7);
}

TEST(FieldWriter, TextOutputReadsBackToTheSameRecord) {
    Sample sample;
    sample.flag = true;
    sample.count = 12;
    // One third has no exact binary or decimal form, so the equality check further down holds only
    // if the text carries enough digits to restore the same float.
    sample.ratio = 1.0f / 3.0f;
    sample.tint = Color(0.2f, 0.4f, 0.6f, 0.8f);
    sample.curve = AnimationCurve::Linear(0, 0, 2, 1);
    // Bits 2 and 3 are set, and both layers have names in the sample layers, so the mask goes
    // through its list of names.
    sample.mask = SampleMask{0b1100u};
    sample.sound.path = "Explosion";
    sample.inners = {{1, "one"}, {2, "two"}};
    const Layers layers = SampleLayers();
    const JsonFieldWriter writer(layers);

    const std::string text = writer.WriteText(sample);
    // No resolver is passed, and none is needed: the sound is a plain name, and the other asset
    // paths are written empty.
    const auto read = ReadRecord<Sample>(Json::parse(text), "content/sample.json", "sample", layers);

    // Equal text covers all the fields at once; the checks after it compare stored values, which
    // would also catch a loss that the writer hides.
    EXPECT_EQ(writer.WriteText(read), text);
    EXPECT_EQ(read.ratio, sample.ratio);
    EXPECT_EQ(read.curve.Keys(), sample.curve.Keys());
    EXPECT_EQ(read.mask, sample.mask);
}

// Each asset field asks the resolver for its kind of file and its class of asset, once per read; a
// sound is a name that never reaches it, and an empty path is none without asking.
TEST(AssetFields, AskTheResolverForTheirKindAndClass) {
    struct Case {
        std::string field;
        AssetKind kind;
        std::type_index type;
    };
    // Template and effect fields both ask for an IObjectFactory, so only the kind tells them
    // apart. For a data asset the class is the record type that the field points to, here Inner.
    const std::vector<Case> cases = {
        {"prefab", AssetKind::Template, typeid(IObjectFactory*)},
        {"material", AssetKind::Material, typeid(Material*)},
        {"sprite", AssetKind::Sprite, typeid(Sprite*)},
        {"effect", AssetKind::ParticleEffect, typeid(IObjectFactory*)},
        {"animator", AssetKind::AnimatorController, typeid(AnimatorController*)},
        {"data", AssetKind::DataAsset, typeid(Inner*)},
    };
    const Layers layers = SampleLayers();
    for (const Case& c : cases) {
        // A new recorder for each case, so that the count below belongs to this read alone.
        RecordingAssets assets;
        // The sound is added to every document on purpose. If it reached the resolver, there would
        // be two requests and not one.
        const Json document = Json::parse(R"({")" + c.field + R"(": "assets/a.json", "sound": "Boom"})");
        ReadRecord<Sample>(document, "content/sample.json", "sample", layers, assets);
        // Stops the test before the index below could read from an empty list.
        ASSERT_EQ(assets.requests.size(), 1u) << c.field;
        EXPECT_EQ(assets.requests[0].kind, c.kind) << c.field;
        EXPECT_EQ(assets.requests[0].type, c.type) << c.field;
        EXPECT_EQ(assets.requests[0].path, "assets/a.json") << c.field;
    }
    RecordingAssets untouched;
    // One path field and one data asset field stand for the empty case; both must be settled
    // before the resolver is called.
    ReadRecord<Sample>(Json::parse(R"({"prefab": "", "data": ""})"), "content/sample.json", "sample", layers,
                       untouched);
    EXPECT_TRUE(untouched.requests.empty());
}

TEST(AssetFields, AProblemOfTheResolverIsReportedAtTheFieldAndKeepsTheOldValue) {
    RecordingAssets assets;
    // The recorder will report this path as a file that does not exist; other paths resolve.
    assets.missing = {"materials/none.json"};
    const Layers layers = SampleLayers();
    JsonFieldReader reader("content/sample.json", layers, assets);
    Sample sample;
    // A value that differs from the one in the document, so the test can tell whether the failed
    // read replaced it.
    sample.material.path = "materials/old.json";
    reader.Read(Json::parse(R"({"material": "materials/none.json", "sprite": "sprites/a.json"})"), "sample",
                sample);
    ASSERT_EQ(reader.Issues().size(), 1u);
    EXPECT_EQ(reader.Issues()[0].Message(),
              "content/sample.json: sample.material: no file \"materials/none.json\"");
    // The path is stored only after the resolver has accepted it, so a failed field never ends up
    // with a new path and no asset behind it.
    EXPECT_EQ(sample.material.path, "materials/old.json");
    // The sprite comes after the bad material in the document and must still be read.
    EXPECT_EQ(sample.sprite.path, "sprites/a.json");
}

TEST(AssetFields, WithoutAResolverAFilePathIsAProblem) {
    const Layers layers = SampleLayers();
    // Built without the third argument, as for files that hold no assets, such as a list of
    // layers.
    JsonFieldReader reader("content/sample.json", layers);
    Sample sample;
    reader.Read(Json::parse(R"({"sprite": "sprites/a.json", "sound": "Boom"})"), "sample", sample);
    // Only the sprite is a problem. The sound in the same document needs no resolver, so it adds
    // no issue and is stored below.
    ASSERT_EQ(reader.Issues().size(), 1u);
    EXPECT_EQ(reader.Issues()[0].Message(),
              "content/sample.json: sample.sprite: sprite files are not loaded for this file");
    EXPECT_EQ(sample.sound.path, "Boom");
}

TEST(FieldTable, DescribingANameTwiceIsAProgrammingError) {
    FieldTable<Inner> table;
    table.Field("count", &Inner::count);
    // The second call names a different member of another type, so the clash is on the name alone.
    // Two fields with one name would make it unclear which of them a key in a file sets.
    EXPECT_THROW(table.Field("count", &Inner::label), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
