/*
 * Checks that JSON text or a file either becomes a parsed document or ends in a ContentError whose
 * messages name the file and the exact place. Malformed text runs through one parameterized test
 * that compares the whole message list, while separate tests pin what must still be accepted. The
 * file tests work in a temporary folder and cover key order, unreadable paths, and whether
 * messages carry the caller's display name or the path itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine::testing {
namespace {

// Keeps the order of the issues, so comparing the result with an expected list checks their number
// and order as well as their wording.
std::vector<std::string> MessagesOf(const ContentError& error) {
    std::vector<std::string> messages;
    for (const ContentIssue& issue : error.Issues()) {
        messages.push_back(issue.Message());
    }
    return messages;
}

// The label becomes part of the generated test's name, so it must be unique and hold just letters,
// digits and underscores.
struct MalformedCase {
    std::string label;
    std::string text;
    std::vector<std::string> messages;
};

// Must stay above the table: its initializers concatenate this string, and non-local variables in
// one file are initialized in the order they are defined.
const std::string bad = "content/configs/bad.json: ";

// Columns count from 1 and, where input ends early, point at the last byte read: the unclosed
// object is 12 bytes long, hence column 12. Depth counts lists and objects together. In the two
// nesting cases the first line opens two levels, so 126 more brackets fit and the 127th fails:
// column 127, or 129 after two spaces. Duplicates are reported as they are met, so the inner z
// precedes the second x that follows it.
const std::vector<MalformedCase> malformedCases = {
    {"TrailingComma",
     "{\"a\": 1,}",
     {bad + "malformed JSON at line 1, column 9: syntax error while parsing object key - unexpected '}'; "
            "expected string literal"}},
    {"ErrorOnALaterLine",
     "{\n  \"a\": 1,\n  \"b\": tru\n}",
     {bad +
      "malformed JSON at line 3, column 10: syntax error while parsing value - invalid literal; last read: "
      "'\"b\": tru<U+000A>'"}},
    {"Empty",
     "",
     {bad + "malformed JSON at line 1, column 1: syntax error while parsing value - unexpected end of input; "
            "expected '[', '{', or a literal"}},
    {"UnclosedObject",
     "{\"a\": [1, 2]",
     {bad +
      "malformed JSON at line 1, column 12: syntax error while parsing object - unexpected end of input; "
      "expected '}'"}},
    {"DuplicateKey", "{\"a\": 1, \"a\": 2}", {bad + "a: duplicate key"}},
    {"DuplicateKeysDeepInside",
     R"({"list": [{"x": 1}, {"x": 1, "y": [0, {"z": 1, "z": 2}], "x": 3}]})",
     {bad + "list[1].y[1].z: duplicate key", bad + "list[1].x: duplicate key"}},
    {"ChildrenNestedFarTooDeep",
     "{\"children\": [\n" + std::string(100000, '['),
     {bad + "malformed JSON at line 2, column 127: lists and objects nested deeper than 128 levels"}},
    {"ValuesNestedOnePastTheBound",
     "{\"fields\": {\"v\":\n  " + std::string(127, '[') + std::string(127, ']') + "}}",
     {bad + "malformed JSON at line 2, column 129: lists and objects nested deeper than 128 levels"}},
    {"NumberBeyondADouble",
     "{\"cost\":\n  1e400}",
     {bad + "malformed JSON at line 2, column 7: a number beyond the range of a double"}},
    {"BadUtf8",
     "{\"name\": \"\xc3(\"}",
     {bad + "malformed JSON at line 1, column 12: syntax error while parsing value - invalid string: "
            "ill-formed UTF-8 byte; last read: '\"\xc3('"}},
};

class MalformedJson : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedJson, NamesTheFileAndWhere) {
    const MalformedCase& c = GetParam();
    try {
        ParseJsonText(c.text, "content/configs/bad.json");
        // Records the failure and returns rather than throwing, so the handler below cannot
        // swallow it.
        FAIL() << "no ContentError";
    } catch (const ContentError& error) {
        EXPECT_EQ(MessagesOf(error), c.messages);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedJson, ::testing::ValuesIn(malformedCases),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                             return info.param.label;
                         });

TEST(JsonFile, NestingUpToTheBoundReads) {
    // The object is one level and the lists are 127, which makes exactly the 128 allowed; one more
    // bracket is the refused case in the table above.
    const std::string text = "{\"v\": " + std::string(127, '[') + std::string(127, ']') + "}";
    // A dump without arguments is compact, so the space after the colon in the input is absent
    // from the expected text.
    EXPECT_EQ(ParseJsonText(text, "deep.json").dump(),
              "{\"v\":" + std::string(127, '[') + std::string(127, ']') + "}");
}

TEST(JsonFile, KeysWithTheSameNameInDifferentObjectsAreFine) {
    const auto json =
        ParseJsonText(R"({"a": {"x": 1}, "b": {"x": 2}, "c": [{"x": 3}, {"x": 4}]})", "ok.json");
    EXPECT_EQ(json.at("c").at(1).at("x"), 4);
}

TEST(JsonFile, LoadsAFileAndKeepsItsKeyOrder) {
    TemporaryDirectory folder;
    WriteWholeFile(folder.Path() / "order.json", R"({"zeta": 1, "alpha": 2})");
    const auto json = LoadJsonFile(folder.Path() / "order.json");
    // The library's default object type sorts its keys and would give "alpha" first, so this fails
    // if the loader switches to it.
    EXPECT_EQ(json.begin().key(), "zeta");
}

TEST(JsonFile, UnreadableFilesAreNamedWithTheCause) {
    TemporaryDirectory folder;
    struct Case {
        std::filesystem::path path;
        std::string message;
    };
    const std::vector<Case> cases = {
        {folder.Path() / "missing.json", "content/x.json: cannot read the file: No such file or directory"},
        {folder.Path(), "content/x.json: cannot read the file: it is a directory"},
        {folder.Path() / "pipe", "content/x.json: cannot read the file: it is a named pipe"},
        {folder.Path() / "huge.json", "content/x.json: cannot read the file: it is larger than 64 MiB"},
        // Reading this file fails in the kernel, as a failing disk would.
        {"/proc/self/mem", "content/x.json: cannot read the file: " + std::string(std::strerror(EIO))},
    };
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // loader that simply opened the path would hang instead of failing.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    // The comma operator creates the empty file first and then yields its path, because
    // resize_file needs an existing file. One byte over the limit is the smallest size that must
    // be refused.
    std::filesystem::resize_file(
        (WriteWholeFile(folder.Path() / "huge.json", ""), folder.Path() / "huge.json"),
        maxContentFileBytes + 1);
    for (const Case& c : cases) {
        try {
            LoadJsonFile(c.path, "content/x.json");
            ADD_FAILURE() << "no ContentError for " << c.path;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(JsonFile, MessagesNameThePathWhenNoDisplayNameIsGiven) {
    TemporaryDirectory folder;
    const auto path = folder.Path() / "broken.json";
    WriteWholeFile(path, "{");
    try {
        LoadJsonFile(path);
        FAIL() << "no ContentError";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Issues().at(0).file, path.string());
    }
}

}  // namespace
}  // namespace engine::testing
