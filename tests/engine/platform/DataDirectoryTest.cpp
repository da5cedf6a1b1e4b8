/*
 * Checks where the data directory is placed for given environment variables and when its folders
 * are created. ScopedEnvironment sets the variables before DataDirectory::FromEnvironment reads
 * them and restores them when the test body ends, so cases don't affect one another. The last test
 * works on real folders under a temporary root.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/platform/DataDirectory.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

// Sets or clears an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
public:
    // No value means the variable is unset, which differs from setting it to empty text. The name
    // pointer is kept, not copied, so it must outlive the object, as the string literals used here
    // do.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name(name) {
        // The old value is copied before Apply runs, because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = ::getenv(name)) previous = old;
        Apply(value);
    }
    // A copy would restore the variable a second time, perhaps after another scope had changed it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { Apply(previous); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    const char* name;
    // Stays without a value if the variable was unset before, so the destructor unsets it again.
    std::optional<std::string> previous;
};

struct EnvironmentCase {
    const char* name;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;  // empty: no data directory can be found
};

void PrintTo(const EnvironmentCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DataDirectoryFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DataDirectoryFromEnvironment, follows_the_user_data_convention) {
    // Both variables are set in each case, so the settings of the machine running the test can't
    // change the result.
    const ScopedEnvironment xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    const ScopedEnvironment home("HOME", GetParam().home);
    if (GetParam().expected.empty()) {
        EXPECT_THROW(DataDirectory::FromEnvironment(), std::runtime_error);
    } else {
        EXPECT_EQ(DataDirectory::FromEnvironment().Path(), std::filesystem::path(GetParam().expected));
    }
}

// An absolute XDG_DATA_HOME gets only the game's folder name appended. Without a usable one, the
// path is built from HOME with .local/share in between, and with neither variable there is nothing
// to build from.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryFromEnvironment,
    ::testing::Values(
        EnvironmentCase{"xdg_wins", "/data/xdg", "/home/pilot", "/data/xdg/dronegame"},
        EnvironmentCase{"relative_xdg_ignored", "relative/xdg", "/home/pilot",
                        "/home/pilot/.local/share/dronegame"},
        EnvironmentCase{"empty_xdg_ignored", "", "/home/pilot", "/home/pilot/.local/share/dronegame"},
        EnvironmentCase{"home_only", std::nullopt, "/home/pilot", "/home/pilot/.local/share/dronegame"},
        EnvironmentCase{"nothing_set", std::nullopt, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectory, creates_nested_folders_on_first_use_and_names_a_file_in_the_way) {
    testing::TemporaryDirectory root;
    const DataDirectory directory(root.Path() / "a" / "b");
    // Constructing the object must not touch the disk; the later FilePath call makes both missing
    // levels.
    EXPECT_FALSE(std::filesystem::exists(directory.Path()));
    EXPECT_EQ(directory.FilePath("store.json"), root.Path() / "a" / "b" / "store.json");
    EXPECT_TRUE(std::filesystem::is_directory(directory.Path()));

    testing::WriteWholeFile(root.Path() / "occupied", "a file");
    try {
        DataDirectory(root.Path() / "occupied").FilePath("store.json");
        ADD_FAILURE() << "no error for a file where the directory should be";
    } catch (const std::runtime_error& error) {
        // The message has to name the path in the way, so that the user can find and move it.
        EXPECT_NE(std::string(error.what()).find((root.Path() / "occupied").string()), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
