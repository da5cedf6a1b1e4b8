/*
 * Runs one set of typed tests against two implementations of IKeyValueStore, one in memory and one
 * on disk. Each test asks its fixture's maker for a store and then works only through the
 * interface, so a difference in behaviour fails under the maker that shows it. googletest builds a
 * new fixture for each test, which gives the file store a fresh directory every time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileKeyValueStore.h"
#include "engine/platform/InMemoryKeyValueStore.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace engine {
namespace {

// Both stores must behave alike, so code tested against the in-memory one works on the file.
class InMemoryStoreMaker {
public:
    std::unique_ptr<IKeyValueStore> Make() { return std::make_unique<InMemoryKeyValueStore>(); }
};

class FileStoreMaker {
public:
    std::unique_ptr<IKeyValueStore> Make() {
        return std::make_unique<FileKeyValueStore>(DataDirectory(directory.Path()));
    }

private:
    // Held by the maker, and so by the fixture, which outlives the store that a test keeps in a
    // local variable.
    testing::TemporaryDirectory directory;
};

template <class Maker>
class KeyValueStoreContract : public ::testing::Test {
protected:
    Maker maker;
};

using StoreMakers = ::testing::Types<InMemoryStoreMaker, FileStoreMaker>;
TYPED_TEST_SUITE(KeyValueStoreContract, StoreMakers);

// The last two rows are easy to lose: an empty value reads the same as an absent key through
// GetString, so only HasKey tells them apart.
const std::vector<std::pair<std::string, std::string>> awkwardEntries = {
    {"PlayerData", R"({"Level":3,"appVersion":"2.18","LastWaveData":{"Index":0,"LevelType":""}})"},
    {"quote\"key", "value with \"quotes\" and \\backslashes\\"},
    {"ключ", "значение ✓ 🚁"},
    {"lines", "first\nsecond\ttabbed\r\n"},
    {"empty", ""},
    {"", "empty key"},
};

TYPED_TEST(KeyValueStoreContract, absent_key_reads_as_empty_and_is_not_present) {
    auto store = this->maker.Make();
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_FALSE(store->HasKey("missing"));
}

TYPED_TEST(KeyValueStoreContract, awkward_keys_and_values_read_back_exactly) {
    auto store = this->maker.Make();
    for (const auto& [key, value] : awkwardEntries) store->SetString(key, value);
    // Reading starts after all the writes, so an entry that damaged an earlier one would show.
    for (const auto& [key, value] : awkwardEntries) {
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetString(key), value) << key;
    }
}

TYPED_TEST(KeyValueStoreContract, set_replaces_and_delete_removes_only_its_key) {
    auto store = this->maker.Make();
    store->SetString("LevelProgression", "old");
    store->SetString("LevelProgression", "new");
    store->SetString("PlayerData", "record");
    store->DeleteKey("LevelProgression");
    // Deleting a key that was never set must neither throw nor disturb the other entries.
    store->DeleteKey("never-set");
    store->Save();
    EXPECT_FALSE(store->HasKey("LevelProgression"));
    EXPECT_EQ(store->GetString("PlayerData"), "record");
}

}  // namespace
}  // namespace engine
