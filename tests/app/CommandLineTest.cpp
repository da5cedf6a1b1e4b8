/*
 * Checks how a list of arguments becomes options, an error or a request for help, and which exit
 * code goes with each outcome. Two tables drive the parser: one pairs accepted arguments with the
 * options they must give, the other pairs refused arguments with an exact message. Separate tests
 * cover help and the usage text. The argument lists leave out the program name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/src/CommandLine.h"
#include "app/src/ExitCode.h"

namespace dronegame {
namespace {

using Arguments = std::vector<std::string>;

AppOptions Headless() {
    AppOptions options;
    options.headless = true;
    return options;
}

// Applies a change to default options, so a table row states just what differs from them. The
// parameter is a plain function pointer, which a lambda converts to only while it captures
// nothing.
AppOptions With(void (*change)(AppOptions&)) {
    AppOptions options;
    change(options);
    return options;
}

// One accepted command line. The name becomes part of the test's name, so GoogleTest needs it
// unique within the table and made of letters, digits and underscores.
struct GoodCase {
    const char* name;
    Arguments arguments;
    AppOptions expected;
};

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommandLine, gives_the_options_to_run_with) {
    const CommandLine parsed = ParseCommandLine(GetParam().arguments);
    // A refusal ends the test here and prints the parser's own message, which explains more than a
    // mismatch in the options would.
    ASSERT_EQ(parsed.outcome, CommandLine::Outcome::Run) << parsed.message;
    EXPECT_EQ(parsed.options, GetParam().expected);
    EXPECT_EQ(parsed.ExitCode(), ExitCode::success);
}

// A value may follow as its own argument or after an equals sign, and both spellings must give
// equal options. The seed rows take both ends of the range, 0 and 4294967295, which is 2^32 - 1.
INSTANTIATE_TEST_SUITE_P(
    Options, GoodCommandLine,
    ::testing::Values(
        GoodCase{"nothing", {}, AppOptions{}}, GoodCase{"headless", {"--headless"}, Headless()},
        GoodCase{"frames", {"--frames", "60"}, With([](AppOptions& o) { o.frames = 60; })},
        GoodCase{"frames_after_equals", {"--frames=60"}, With([](AppOptions& o) { o.frames = 60; })},
        GoodCase{"largest_seed", {"--seed", "4294967295"}, With([](AppOptions& o) { o.seed = 4294967295u; })},
        GoodCase{"seed_zero", {"--seed=0"}, With([](AppOptions& o) { o.seed = 0u; })},
        // Paths are taken as written: no shell expansion, spaces kept.
        GoodCase{"input_path_as_written", {"--input", "my run.jsonl"}, With([](AppOptions& o) {
                     o.inputFile = "my run.jsonl";
                 })},
        GoodCase{"data_dir_not_expanded", {"--data-dir", "~/$HOME/saves"}, With([](AppOptions& o) {
                     o.dataDirectory = "~/$HOME/saves";
                 })},
        GoodCase{"log_state_machines", {"--log-state-machines"}, With([](AppOptions& o) {
                     o.logStateMachines = true;
                 })},
        GoodCase{"content", {"--content", "/opt/game/content"}, With([](AppOptions& o) {
                     o.contentDirectory = "/opt/game/content";
                 })},
        GoodCase{
            "screenshot_with_frames", {"--screenshot", "shot.png", "--frames", "3"}, With([](AppOptions& o) {
                o.screenshotFile = "shot.png";
                o.frames = 3;
            })},
        GoodCase{"everything",
                 {"--headless", "--frames", "5", "--input", "in.jsonl", "--data-dir", "d", "--seed", "7",
                  "--content", "c"},
                 With([](AppOptions& o) {
                     o.headless = true;
                     o.frames = 5;
                     o.inputFile = "in.jsonl";
                     o.dataDirectory = "d";
                     o.seed = 7u;
                     o.contentDirectory = "c";
                 })}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

// One refused command line with its full message. The comparison is exact, so rewording a message
// in the parser means changing the row here too.
struct BadCase {
    const char* name;
    Arguments arguments;
    const char* message;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, is_refused_with_a_message_and_exit_code_2) {
    const CommandLine parsed = ParseCommandLine(GetParam().arguments);
    ASSERT_EQ(parsed.outcome, CommandLine::Outcome::Error);
    EXPECT_EQ(parsed.message, GetParam().message);
    EXPECT_EQ(parsed.ExitCode(), ExitCode::badOptions);
}

// Several rows sit at the edges of a range: 0 is refused for frames but is a valid seed, and
// 4294967296 is one more than the largest seed. An option in the place of a value, as in --frames
// --headless, counts as a missing value, while -3 is taken as the value and refused for its
// number.
INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLine,
    ::testing::Values(
        BadCase{"unknown_option", {"--fast"}, "unknown option '--fast'"},
        BadCase{"bare_argument", {"level1.json"}, "unexpected argument 'level1.json'; options start with --"},
        BadCase{"frames_without_value", {"--frames"}, "--frames needs a value: --frames N"},
        BadCase{"option_in_place_of_value", {"--frames", "--headless"}, "--frames needs a value: --frames N"},
        BadCase{
            "frames_zero", {"--frames", "0"}, "--frames needs a whole number from 1 to 2147483647, not '0'"},
        BadCase{"frames_negative",
                {"--frames", "-3"},
                "--frames needs a whole number from 1 to 2147483647, not '-3'"},
        BadCase{"frames_not_whole",
                {"--frames", "2.5"},
                "--frames needs a whole number from 1 to 2147483647, not '2.5'"},
        BadCase{"frames_too_many",
                {"--frames=99999999999"},
                "--frames needs a whole number from 1 to 2147483647, not '99999999999'"},
        BadCase{"frames_empty_after_equals",
                {"--frames="},
                "--frames needs a whole number from 1 to 2147483647, not ''"},
        BadCase{
            "seed_negative", {"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        BadCase{"seed_too_large",
                {"--seed", "4294967296"},
                "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        BadCase{"empty_path", {"--data-dir", ""}, "--data-dir needs a path, not an empty text"},
        BadCase{"input_without_file", {"--input"}, "--input needs a value: --input FILE"},
        BadCase{"headless_with_value", {"--headless=yes"}, "--headless takes no value"},
        BadCase{"log_state_machines_with_value",
                {"--log-state-machines=1"},
                "--log-state-machines takes no value"},
        BadCase{"given_twice", {"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        BadCase{"screenshot_without_frames",
                {"--screenshot", "shot.png"},
                "--screenshot needs --frames N: the number of frames to render before the shot"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(HelpOption, wins_over_the_options_before_it_and_exits_0) {
    // The second list puts a valid --frames 3 before -h; the outcome must still be help rather
    // than a run of 3 frames.
    for (const Arguments& arguments : {Arguments{"--help"}, Arguments{"--frames", "3", "-h"}}) {
        const CommandLine parsed = ParseCommandLine(arguments);
        EXPECT_EQ(parsed.outcome, CommandLine::Outcome::Help);
        EXPECT_EQ(parsed.ExitCode(), ExitCode::success);
    }
}

TEST(HelpOption, usage_names_every_option) {
    const std::string usage = UsageText("dronegame");
    // Each entry is looked up as a plain substring, placeholder included, so renaming N in the
    // usage text fails too. The list is kept by hand, so a new option is checked once it is added
    // here.
    for (const char* option : {"--headless", "--frames N", "--input FILE", "--data-dir DIR", "--seed N",
                               "--screenshot FILE", "--content DIR", "--log-state-machines", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace dronegame
