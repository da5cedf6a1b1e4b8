/*
 * Exercises the file-backed store on a real temporary folder, mostly by changing a value through
 * one store and reading it back through a newly opened one. Damage comes from several sides:
 * hand-written files, injected read and fsync failures, killed or competing processes, and links
 * planted in the folder. The tests expect a save to be either the old or the new one in full, and
 * they use the captured log to tell silent success from a reported problem. Stores are opened
 * without the folder's lock, except where removal of leftover temporary files is involved.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/FileKeyValueStore.h"
#include "tests/engine/platform/FaultInjection.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

using testing::ReadWholeFile;
using testing::WriteWholeFile;

// Each test gets its own fixture, and so a new folder and an empty log.
class FileKeyValueStoreTest : public ::testing::Test {
protected:
    // Builds a new store from what is on disk at each call, so a value read through it has really
    // been written. It takes no lock, which lets a test open a second store while the first is
    // alive.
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
        // Quotes in the key need JSON escaping and the other characters take several bytes in
        // UTF-8, so this checks that both survive the round trip.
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
    // The value of PlayerData is JSON text itself, but it must be stored as a string and not as a
    // nested object.
    EXPECT_EQ(document, nlohmann::json({{"PlayerData", R"({"Level":2})"}, {"b", "x\"y"}}));
}

TEST_F(FileKeyValueStoreTest, leftovers_of_interrupted_writes_leave_the_old_save_and_go_under_the_lock) {
    Open().SetString("PlayerData", "saved");
    // Temporary names end in six characters after the dash. The third name below has a longer
    // ending, so the cleanup must not take it for one of the store's own files.
    const auto unique = directory.Path() / "store.json.tmp-a1B2c3";
    const auto legacy = directory.Path() / "store.json.tmp";
    const auto unrelated = directory.Path() / "store.json.tmp-longer-name";
    for (const auto& leftover : {unique, legacy, unrelated}) {
        WriteWholeFile(leftover, R"({"PlayerData": "half-writ)");
    }

    EXPECT_EQ(Open().GetString("PlayerData"), "saved");
    // Without the lock another process might still be writing that file, so a store opened this
    // way has to leave it alone.
    EXPECT_TRUE(std::filesystem::exists(unique)) << "removed without the folder's lock";

    const DataDirectory data(directory.Path());
    const DataDirectoryLock lock(data);
    // Passing the lock is what allows the constructor to remove leftovers.
    FileKeyValueStore store(data, lock);
    EXPECT_EQ(store.GetString("PlayerData"), "saved");
    EXPECT_FALSE(std::filesystem::exists(unique));
    EXPECT_FALSE(std::filesystem::exists(legacy));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
    store.SetString("PlayerData", "next");
    EXPECT_EQ(Open().GetString("PlayerData"), "next");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FileKeyValueStoreTest, failed_write_throws_keeps_the_old_value_and_the_old_file) {
    auto store = Open();
    store.SetString("PlayerData", "saved");
    store.SetString("LevelProgression", "rows");
    // Kept as the exact bytes, so that even a rewrite with equal content but another layout would
    // be noticed.
    const auto before = ReadWholeFile(StoreFile());
    {
        // Every temporary file fails to reach the disk, so no write gets as far as the rename.
        const testing::InjectedFault fault(testing::InjectedFault::Call::Fsync,
                                           directory.Path() / "store.json.tmp-", EIO,
                                           testing::InjectedFault::Match::NameStart);
        try {
            store.SetString("PlayerData", "lost?");
            ADD_FAILURE() << "SetString reported success";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(StoreFile().string()), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("PlayerData"), std::string::npos) << error.what();
        }
        // A new key and a deletion go through the same write, so both must be undone in memory as
        // well when it fails.
        EXPECT_THROW(store.SetString("new-key", "x"), std::runtime_error);
        EXPECT_THROW(store.DeleteKey("LevelProgression"), std::runtime_error);
        // One failed flush for each of the three changes shows that none was retried and none
        // skipped the flush.
        EXPECT_EQ(fault.Hits(), 3);
    }
    EXPECT_EQ(store.GetString("PlayerData"), "saved");
    EXPECT_FALSE(store.HasKey("new-key"));
    EXPECT_EQ(store.GetString("LevelProgression"), "rows");
    EXPECT_EQ(ReadWholeFile(StoreFile()), before);
    // Counts the folder's entries: only store.json may be left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "a failed write left its temporary file";
    EXPECT_EQ(Open().GetString("PlayerData"), "saved");
}

TEST_F(FileKeyValueStoreTest, text_that_is_not_utf8_is_refused_and_nothing_changes) {
    auto store = Open();
    store.SetString("PlayerData", "saved");
    // Bad text is the caller's mistake and gives invalid_argument, while a failing disk gives
    // runtime_error.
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
            // The child opens its own store and writes until it is killed. The number runs from 1
            // to 9 and back to 1, so it stays one digit and a whole value has the same length in
            // every round.
            auto store = Open();
            for (int value = 1;; value = value % 9 + 1)
                store.SetString("PlayerData", std::to_string(value) + bulk);
        }
        // The wait grows from 3 to 36 milliseconds, which spreads the kills over different moments
        // of opening and writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // If the child had ended without a signal, the kill would have tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        const auto value = Open().GetString("PlayerData");
        // The leading digit is left open, because it depends on the last write that finished; it
        // is still 0 if none did in the first round. A torn file would show up as a wrong length
        // or as a log entry from the reopened store.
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

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UnreadableStoreFile : public FileKeyValueStoreTest,
                            public ::testing::WithParamInterface<UnreadableStoreCase> {};

TEST_P(UnreadableStoreFile, is_reported_once_kept_aside_and_never_overwritten) {
    WriteWholeFile(StoreFile(), GetParam().contents);

    auto store = Open();
    EXPECT_FALSE(store.HasKey("PlayerData"));
    const auto logLines = log.Lines();
    ASSERT_EQ(logLines.size(), 1u);
    // The numbered name is where the unreadable file is kept, so its contents can still be
    // recovered by hand.
    const auto aside = directory.Path() / "store.json.corrupt-1";
    EXPECT_NE(logLines[0].find(StoreFile().string()), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find(aside.string()), std::string::npos) << logLines[0];
    // A save may hold private data, so the log may name the files but not quote them. The cases
    // carry SECRET as the marker for this.
    EXPECT_EQ(logLines[0].find("SECRET"), std::string::npos) << "the log quotes the file: " << logLines[0];
    EXPECT_EQ(ReadWholeFile(aside), GetParam().contents);

    store.SetString("PlayerData", "fresh");
    // Saving again writes a new store.json and must not reach the copy kept aside.
    EXPECT_EQ(ReadWholeFile(aside), GetParam().contents);
    EXPECT_EQ(Open().GetString("PlayerData"), "fresh");
    // Still one entry, because the second opening finds the new, readable file.
    EXPECT_EQ(log.Entries().size(), 1u);
}

// Valid JSON is not enough: the top level must be an object and its values strings. The largest
// case is well formed and fails only by size, since its filler alone takes maxFileBytes and the
// text around it adds 24 bytes. The one nested inside a value is 17 levels deep, counting the
// outer object.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableStoreFile,
    ::testing::Values(
        UnreadableStoreCase{"empty_file", ""},
        UnreadableStoreCase{"truncated", R"({"PlayerData": "{\"Level\":SECRET)"},
        UnreadableStoreCase{"garbage", "SECRET garbage \x01\x02"},
        UnreadableStoreCase{"not_an_object", R"(["SECRET"])"},
        UnreadableStoreCase{"value_not_a_string", R"({"PlayerData": {"Level": 1}, "k": "SECRET"})"},
        UnreadableStoreCase{"nested_a_hundred_thousand_deep",
                            std::string(100000, '[') + "\"SECRET\"" + std::string(100000, ']')},
        UnreadableStoreCase{
            "nested_past_the_bound_inside_a_value",
            R"({"k": "SECRET", "PlayerData": )" + std::string(16, '[') + std::string(16, ']') + "}"},
        UnreadableStoreCase{"number_beyond_a_double", R"({"k": "SECRET", "PlayerData": 1e999})"},
        UnreadableStoreCase{"negative_number_beyond_a_double", R"({"k": "SECRET", "n": -1e400})"},
        UnreadableStoreCase{"bad_utf8_in_a_value", "{\"PlayerData\": \"SECRET \xff\xfe\"}"},
        UnreadableStoreCase{"bad_utf8_in_a_key", "{\"SECRET \xc3\": \"x\"}"},
        UnreadableStoreCase{
            "larger_than_the_bound",
            R"({"PlayerData": "SECRET)" + std::string(FileKeyValueStore::maxFileBytes, 'x') + "\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileKeyValueStoreTest, a_second_unreadable_file_does_not_replace_the_first_one_kept) {
    WriteWholeFile(StoreFile(), "first broken");
    // Opening alone sets the file aside, so the returned store can be dropped at once.
    Open();
    WriteWholeFile(StoreFile(), "second broken");
    Open();
    EXPECT_EQ(ReadWholeFile(directory.Path() / "store.json.corrupt-1"), "first broken");
    // The number goes up when a name is taken, so the first kept file, which may be the more
    // valuable one, is not lost.
    EXPECT_EQ(ReadWholeFile(directory.Path() / "store.json.corrupt-2"), "second broken");
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(FileKeyValueStoreTest, read_error_on_a_good_store_stops_and_leaves_the_file_alone) {
    Open().SetString("PlayerData", R"({"Level":7})");
    const auto before = ReadWholeFile(StoreFile());
    {
        // Fails reads of store.json alone. The comparison copies are read before and after this
        // block, where the fault is not armed.
        const testing::InjectedFault fault(testing::InjectedFault::Call::Read, StoreFile(), EIO);
        try {
            Open();
            ADD_FAILURE() << "a store that could not be read opened as if empty";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(StoreFile().string()), std::string::npos) << message;
            EXPECT_NE(message.find(std::strerror(EIO)), std::string::npos) << message;
            EXPECT_NE(message.find("left as it is"), std::string::npos) << message;
        }
        // Shows that the error came from the injected fault. The number of reads is left open, as
        // it is up to the store.
        EXPECT_GE(fault.Hits(), 1);
    }
    EXPECT_EQ(ReadWholeFile(StoreFile()), before);
    // A read error says nothing about the contents, so a good save must not be treated as corrupt.
    // Once the disk answers again, the same file opens normally.
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "store.json.corrupt-1"));
    EXPECT_EQ(Open().GetString("PlayerData"), R"({"Level":7})");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FileKeyValueStoreTest, store_that_is_not_a_regular_file_stops_and_is_left_alone) {
    // Plain function pointers are enough, because the lambdas capture nothing. They return void,
    // which ASSERT_EQ needs, and a failure inside one ends only that lambda.
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* problem;
    } cases[] = {
        {"directory", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
         "it is a directory"},
        {"named pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "it is a named pipe"},
        {"device", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
         "it is a device"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.make(StoreFile());
        try {
            // A named pipe can block when opened for reading and /dev/zero never ends, so a store
            // that simply read the path could hang here.
            Open();
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(testCase.problem), std::string::npos) << error.what();
        }
        // symlink_status looks at the link itself. Following it would find /dev/zero even though
        // the question is whether the entry in the folder is still there.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(StoreFile())));
        EXPECT_FALSE(std::filesystem::exists(directory.Path() / "store.json.corrupt-1"));
        // Clears the name for the next case; for the device this removes the link, not its target.
        std::filesystem::remove(StoreFile());
    }
}

TEST_F(FileKeyValueStoreTest, failing_folder_flush_after_the_rename_is_a_warning_and_the_value_stays) {
    auto store = Open();
    store.SetString("PlayerData", "old");
    {
        // Matching is exact, so flushes of temporary files in the folder still succeed and only
        // the flush of the folder itself fails.
        const testing::InjectedFault fault(testing::InjectedFault::Call::Fsync, directory.Path(), EIO);
        // Must return normally. The rename has already put the new value in place, so an exception
        // would tell the caller that the old one is still there.
        store.SetString("PlayerData", "new");
        EXPECT_EQ(fault.Hits(), 1);
    }
    EXPECT_EQ(store.GetString("PlayerData"), "new");
    EXPECT_EQ(Open().GetString("PlayerData"), "new");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Entries()[0].line.find(StoreFile().string()), std::string::npos) << log.Entries()[0].line;
}

TEST_F(FileKeyValueStoreTest, change_that_would_outgrow_the_bound_is_refused_and_nothing_changes) {
    auto store = Open();
    store.SetString("PlayerData", "saved");
    // The value alone is as long as the bound, so the key, quotes and braces push the file past
    // it. Accepting it would produce a save that the next opening sets aside as unreadable.
    EXPECT_THROW(store.SetString("PlayerData", std::string(FileKeyValueStore::maxFileBytes, 'x')),
                 std::invalid_argument);
    EXPECT_EQ(store.GetString("PlayerData"), "saved");
    EXPECT_EQ(Open().GetString("PlayerData"), "saved");
}

TEST_F(FileKeyValueStoreTest, link_planted_at_a_temporary_name_is_never_written_through) {
    const auto victim = directory.Path() / "victim";
    WriteWholeFile(victim, "untouched");
    const auto legacy = directory.Path() / "store.json.tmp";
    // This name has the six-character ending that the cleanup looks for, and the store holds the
    // lock, yet the link must stay because it is not a regular file.
    const auto unique = directory.Path() / "store.json.tmp-XXXXXX";
    std::filesystem::create_symlink(victim, legacy);
    std::filesystem::create_symlink(victim, unique);

    const DataDirectory data(directory.Path());
    const DataDirectoryLock lock(data);
    FileKeyValueStore store(data, lock);
    store.SetString("PlayerData", "saved");
    store.SetString("PlayerData", "again");

    EXPECT_EQ(ReadWholeFile(victim), "untouched");
    // Both links are still there after two saves, so the store neither used these names nor
    // removed them.
    EXPECT_TRUE(std::filesystem::is_symlink(legacy));
    EXPECT_TRUE(std::filesystem::is_symlink(unique));
    // Renaming a link over store.json would have made the save itself a link to the victim.
    EXPECT_FALSE(std::filesystem::is_symlink(StoreFile()));
    EXPECT_EQ(Open().GetString("PlayerData"), "again");
}

TEST_F(FileKeyValueStoreTest, writers_in_two_processes_never_break_each_others_saves) {
    // Without a lock, as two games on one folder were: each write must still be whole and succeed.
    const std::string bulk(64 * 1024, 'x');
    std::vector<pid_t> writers;
    // Both children are started before either is waited for, so their 150 saves each can overlap.
    for (const char* value : {"a", "b"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 0;
            try {
                auto store = Open();
                for (int round = 0; round < 150; ++round) store.SetString("PlayerData", value + bulk);
            } catch (...) {
                // An exception must not escape into the copy of the test runner in the child, so
                // it becomes an exit code that the parent checks.
                status = 1;
            }
            ::_exit(status);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed in process " << writer;
    }
    const auto value = Open().GetString("PlayerData");
    // Whichever process saved last wins, so either value is right, but not a mixture. Only the
    // first 8 characters are printed on failure, to keep the message short.
    EXPECT_TRUE(value == "a" + bulk || value == "b" + bulk) << value.substr(0, 8);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace engine
