/*
 * Tests ReadRegularFile with a limit of 100 bytes against real entries in a temporary directory,
 * and ByteCountText on its own. Each result is judged by its outcome and by its problem text,
 * which is empty after a successful read. The read error comes from an injected fault.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/platform/RegularFileRead.h"
#include "tests/engine/platform/FaultInjection.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

using Outcome = FileReadResult::Outcome;

class RegularFileReadTest : public ::testing::Test {
protected:
    std::filesystem::path At(const char* name) const { return directory.Path() / name; }
    testing::TemporaryDirectory directory;
};

TEST_F(RegularFileReadTest, tells_each_kind_of_failure_apart) {
    testing::WriteWholeFile(At("exact"), std::string(100, 'x'));
    // One byte past the limit: 100 bytes still count as Read and 101 as TooLarge.
    testing::WriteWholeFile(At("over"), std::string(101, 'x'));
    std::filesystem::create_directory(At("folder"));
    // Nobody writes to this pipe, so a blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    // The expected outcome shows that the link is followed and its target judged. Reading that
    // target would never reach an end.
    std::filesystem::create_symlink("/dev/zero", At("endless"));
    const struct {
        const char* name;
        Outcome outcome;
        const char* problem;
    } cases[] = {
        {"exact", Outcome::Read, ""},
        {"over", Outcome::TooLarge, "it is larger than 100 bytes"},
        {"missing", Outcome::Missing, "No such file or directory"},
        {"folder", Outcome::NotRegular, "it is a directory"},
        {"pipe", Outcome::NotRegular, "it is a named pipe"},
        {"endless", Outcome::NotRegular, "it is a device"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const FileReadResult result = ReadRegularFile(At(testCase.name), 100);
        EXPECT_EQ(result.outcome, testCase.outcome);
        EXPECT_EQ(result.problem, testCase.problem);
    }
    EXPECT_EQ(ReadRegularFile(At("exact"), 100).contents, std::string(100, 'x'));
}

TEST_F(RegularFileReadTest, read_error_is_a_failure_with_its_cause) {
    testing::WriteWholeFile(At("good"), "contents");
    // Named so that it lives until the test ends; an unnamed temporary would be gone before the
    // read.
    const testing::InjectedFault fault(testing::InjectedFault::Call::Read, At("good"), EIO);
    const FileReadResult result = ReadRegularFile(At("good"), 100);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.problem, std::strerror(EIO));
    EXPECT_TRUE(result.contents.empty());
}

TEST(ByteCountText, names_whole_units) {
    // 64 * 1024 * 1024 reads as 64 MiB rather than 65536 KiB, while 1000 is not a whole number of
    // KiB and stays in bytes.
    EXPECT_EQ(ByteCountText(64 * 1024 * 1024), "64 MiB");
    EXPECT_EQ(ByteCountText(16 * 1024), "16 KiB");
    EXPECT_EQ(ByteCountText(1000), "1000 bytes");
}

}  // namespace
}  // namespace engine
