#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/AtomicFileWrite.h"
#include "engine/platform/FileKeyValueStore.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

using testing::ReadWholeFile;
using testing::WriteWholeFile;

class FileKeyValueStoreTest : public ::testing::Test {
protected:
    FileKeyValueStore Open() { return FileKeyValueStore(DataDirectory(directory.Path())); }

    std::filesystem::path StoreFile() const { return directory.Path() / "store.json"; }

    testing::TemporaryDirectory directory;
    LogCapture log;
};

TEST_F(FileKeyValueStoreTest, every_change_reaches_the_file_without_save) {
    {
        auto store = Open();
        store.SetString("PlayerData", R"({"Level":1})");
        store.SetString("LevelProgression", R"({"rows":[]})");
        store.SetString("ключ \"q\"", "✓");
        store.DeleteKey("LevelProgression");
    }
    auto reopened = Open();
    EXPECT_EQ(reopened.GetString("PlayerData"), R"({"Level":1})");
    EXPECT_EQ(reopened.GetString("ключ \"q\""), "✓");
    EXPECT_FALSE(reopened.HasKey("LevelProgression"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FileKeyValueStoreTest, file_is_a_plain_json_object_of_strings) {
    auto store = Open();
    store.SetString("PlayerData", R"({"Level":2})");
    store.SetString("b", "x\"y");
    const auto document = nlohmann::json::parse(ReadWholeFile(StoreFile()));
    EXPECT_EQ(document, nlohmann::json({{"PlayerData", R"({"Level":2})"}, {"b", "x\"y"}}));
}

TEST_F(FileKeyValueStoreTest, leftover_of_an_interrupted_write_leaves_the_old_save_readable) {
    Open().SetString("PlayerData", "saved");
    WriteWholeFile(AtomicWriteTemporaryPath(StoreFile()), R"({"PlayerData": "half-writ)");

    auto store = Open();
    EXPECT_EQ(store.GetString("PlayerData"), "saved");
    store.SetString("PlayerData", "next");
    EXPECT_EQ(Open().GetString("PlayerData"), "next");
    EXPECT_FALSE(std::filesystem::exists(AtomicWriteTemporaryPath(StoreFile())));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FileKeyValueStoreTest, failed_write_throws_keeps_the_old_value_and_the_old_file) {
    auto store = Open();
    store.SetString("PlayerData", "saved");
    store.SetString("LevelProgression", "rows");
    const auto before = ReadWholeFile(StoreFile());
    // A directory where the temporary file must go makes every write fail before the rename.
    const auto blocker = AtomicWriteTemporaryPath(StoreFile());
    std::filesystem::create_directories(blocker / "inside");

    try {
        store.SetString("PlayerData", "lost?");
        ADD_FAILURE() << "SetString reported success";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(StoreFile().string()), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("PlayerData"), std::string::npos) << error.what();
    }
    EXPECT_THROW(store.SetString("new-key", "x"), std::runtime_error);
    EXPECT_THROW(store.DeleteKey("LevelProgression"), std::runtime_error);

    EXPECT_EQ(store.GetString("PlayerData"), "saved");
    EXPECT_FALSE(store.HasKey("new-key"));
    EXPECT_EQ(store.GetString("LevelProgression"), "rows");
    EXPECT_EQ(ReadWholeFile(StoreFile()), before);
    std::filesystem::remove_all(blocker);
    EXPECT_EQ(Open().GetString("PlayerData"), "saved");
}

TEST_F(FileKeyValueStoreTest, text_that_is_not_utf8_is_refused_and_nothing_changes) {
    auto store = Open();
    store.SetString("PlayerData", "saved");
    EXPECT_THROW(store.SetString("PlayerData", std::string("bad \xff\xfe byte")), std::invalid_argument);
    EXPECT_EQ(store.GetString("PlayerData"), "saved");
    EXPECT_EQ(Open().GetString("PlayerData"), "saved");
}

TEST_F(FileKeyValueStoreTest, killed_in_the_middle_of_writes_leaves_a_whole_save) {
    // Large values make every write take long enough for kills to land inside one.
    const std::string bulk(256 * 1024, 'x');
    Open().SetString("PlayerData", "0" + bulk);
    for (int round = 1; round <= 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = Open();
            for (int value = 1;; value = value % 9 + 1)
                store.SetString("PlayerData", std::to_string(value) + bulk);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        const auto value = Open().GetString("PlayerData");
        ASSERT_EQ(value.size(), bulk.size() + 1) << "round " << round;
        EXPECT_EQ(value.substr(1), bulk);
        ASSERT_TRUE(log.Entries().empty()) << log.Entries().front().line;
    }
}

struct UnreadableStoreCase {
    const char* name;
    std::string contents;
};

void PrintTo(const UnreadableStoreCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class UnreadableStoreFile : public FileKeyValueStoreTest,
                            public ::testing::WithParamInterface<UnreadableStoreCase> {};

TEST_P(UnreadableStoreFile, is_reported_once_kept_aside_and_never_overwritten) {
    WriteWholeFile(StoreFile(), GetParam().contents);

    auto store = Open();
    EXPECT_FALSE(store.HasKey("PlayerData"));
    const auto logLines = log.Lines();
    ASSERT_EQ(logLines.size(), 1u);
    const auto aside = directory.Path() / "store.json.corrupt-1";
    EXPECT_NE(logLines[0].find(StoreFile().string()), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find(aside.string()), std::string::npos) << logLines[0];
    EXPECT_EQ(logLines[0].find("SECRET"), std::string::npos) << "the log quotes the file: " << logLines[0];
    EXPECT_EQ(ReadWholeFile(aside), GetParam().contents);

    store.SetString("PlayerData", "fresh");
    EXPECT_EQ(ReadWholeFile(aside), GetParam().contents);
    EXPECT_EQ(Open().GetString("PlayerData"), "fresh");
    EXPECT_EQ(log.Entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableStoreFile,
    ::testing::Values(UnreadableStoreCase{"empty_file", ""},
                      UnreadableStoreCase{"truncated", R"({"PlayerData": "{\"Level\":SECRET)"},
                      UnreadableStoreCase{"garbage", "SECRET garbage \x01\x02"},
                      UnreadableStoreCase{"not_an_object", R"(["SECRET"])"},
                      UnreadableStoreCase{"value_not_a_string",
                                          R"({"PlayerData": {"Level": 1}, "k": "SECRET"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileKeyValueStoreTest, a_second_unreadable_file_does_not_replace_the_first_one_kept) {
    WriteWholeFile(StoreFile(), "first broken");
    Open();
    WriteWholeFile(StoreFile(), "second broken");
    Open();
    EXPECT_EQ(ReadWholeFile(directory.Path() / "store.json.corrupt-1"), "first broken");
    EXPECT_EQ(ReadWholeFile(directory.Path() / "store.json.corrupt-2"), "second broken");
    EXPECT_EQ(log.Entries().size(), 2u);
}

}  // namespace
}  // namespace engine
