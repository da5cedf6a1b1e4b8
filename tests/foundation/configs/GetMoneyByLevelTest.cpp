#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/configs/PlayerConfig.h"

namespace Game::Configs {
namespace {

struct MoneyCase {
    std::vector<int> moneyRewards;
    int level;
    int money;
};

void PrintTo(const MoneyCase& c, std::ostream* out) {
    *out << "level " << c.level << " of a table of " << c.moneyRewards.size();
}

constexpr int largest = std::numeric_limits<int>::max();

const std::vector<MoneyCase> moneyCases = {
    // The table is paid as written up to its second-to-last entry.
    {{100, 200, 300}, 0, 100},
    {{100, 200, 300}, 1, 200},
    // Then the last entry grows by 10% a level with the exponent level - n.
    {{100, 200, 300}, 2, 272},
    {{100, 200, 300}, 3, 300},
    {{100, 200, 300}, 4, 330},
    {{50}, 0, 45},
    {{50}, 1, 50},
    {{50}, 2, 55},
    // Single precision: 275 / 1.1 is 250 exactly, but the float product is just below it.
    {{275}, 0, 249},
    // Beyond the 32-bit range the pay stops at the largest value.
    {{2000000000}, 10, largest},
    {{300}, 1000, largest},
    {{300}, largest, largest},
    // A level below 0 pays what level 0 pays instead of reading before the table.
    {{100, 200, 300}, -1, 100},
    {{50}, -7, 45},
    // An empty table is refused with the content; should one get here it pays nothing.
    {{}, 3, 0},
};

class GetMoneyByLevel : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(GetMoneyByLevel, PaysTheTableThenTheGrowingLastEntry) {
    PlayerConfig config;
    config.moneyRewards = GetParam().moneyRewards;
    EXPECT_EQ(config.GetMoneyByLevel(GetParam().level), GetParam().money);
}

INSTANTIATE_TEST_SUITE_P(Tables, GetMoneyByLevel, ::testing::ValuesIn(moneyCases));

}  // namespace
}  // namespace Game::Configs
