/*
 * Takes the lock on a data folder under different conditions and checks who is refused and with
 * what message. Most tests go through LockErrorOf, which tries the lock once and lets go of it
 * again, so it can be called repeatedly on one folder. The first test also forks, because the lock
 * has to hold between processes as well as inside one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/DataDirectoryLock.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

// An empty result means the lock was taken, and it is released again when the try block ends. Only
// DataDirectoryError becomes text; another exception type escapes and fails the calling test.
std::string LockErrorOf(const std::filesystem::path& folder) {
    try {
        DataDirectoryLock lock{DataDirectory(folder)};
    } catch (const DataDirectoryError& error) {
        return error.what();
    }
    return "";
}

TEST(DataDirectoryLock, second_holder_is_refused_in_another_process_and_in_this_one) {
    testing::TemporaryDirectory root;
    const auto folder = root.Path() / "data";
    std::optional<DataDirectoryLock> first;
    first.emplace(DataDirectory(folder));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit code, since a failed expectation here would not reach
        // the parent's results. It leaves with _exit so that its copies of the lock and the
        // temporary folder are not destroyed, which could remove the folder under the parent.
        const std::string message = LockErrorOf(folder);
        const bool named = message.find(folder.string()) != std::string::npos &&
                           message.find("in use by another running game") != std::string::npos &&
                           message.find("(process " + std::to_string(::getppid()) + ")") != std::string::npos;
        ::_exit(named ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the second process was not refused with a message naming the folder and the holder";
    EXPECT_NE(LockErrorOf(folder), "");

    first.reset();
    // Once the first holder is gone the same folder can be locked again.
    EXPECT_EQ(LockErrorOf(folder), "");
}

TEST(DataDirectoryLock, makes_a_missing_folder_private) {
    testing::TemporaryDirectory root;
    const auto folder = root.Path() / "a" / "data";
    const DataDirectoryLock lock{DataDirectory(folder)};
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions, here owner only.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(DataDirectoryLock, folder_others_may_write_to_is_refused) {
    testing::TemporaryDirectory root;
    const auto folder = root.Path() / "data";
    std::filesystem::create_directory(folder);
    // Being readable by others is accepted, as in 0755. 0703 gives others write without read and
    // 01777 adds the sticky bit, and both are still refused.
    const struct {
        mode_t mode;
        bool refused;
    } cases[] = {{0700, false}, {0755, false}, {0777, true}, {0703, true}, {01777, true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.mode);
        ASSERT_EQ(::chmod(folder.c_str(), testCase.mode), 0);
        const std::string message = LockErrorOf(folder);
        if (!testCase.refused) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_NE(message.find("can be written by other users"), std::string::npos) << message;
        EXPECT_NE(message.find("chmod 700 " + folder.string()), std::string::npos) << message;
    }
}

TEST(DataDirectoryLock, folder_of_another_user_or_shared_group_is_refused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
    testing::TemporaryDirectory root;
    const auto folder = root.Path() / "data";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    // Mode 0770 gives others nothing, so this refusal comes from write access for a foreign group.
    // The next chown puts the group back to 0 and changes the owner instead.
    ASSERT_EQ(::chown(folder.c_str(), 0, 54321), 0);
    EXPECT_NE(LockErrorOf(folder).find("can be written by other users"), std::string::npos);
    ASSERT_EQ(::chown(folder.c_str(), 54321, 0), 0);
    EXPECT_NE(LockErrorOf(folder).find("belongs to another user"), std::string::npos);
}

TEST(DataDirectoryLock, link_at_the_lock_file_is_not_followed) {
    testing::TemporaryDirectory root;
    const auto folder = root.Path() / "data";
    // The new folder's mode depends on the umask, so it is set to 0700; otherwise the permission
    // check might throw before the link is reached.
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0700);
    testing::WriteWholeFile(root.Path() / "victim", "untouched");
    std::filesystem::create_symlink(root.Path() / "victim", folder / DataDirectoryLock::fileName);
    EXPECT_THROW(DataDirectoryLock{DataDirectory(folder)}, std::runtime_error);
    EXPECT_EQ(testing::ReadWholeFile(root.Path() / "victim"), "untouched");
}

}  // namespace
}  // namespace engine
