#pragma once

// A level draw that hands out scripted values (0 once they run out) and records every range asked.

#include <deque>
#include <utility>
#include <vector>

#include "foundation/scenes/ILevelDraw.h"

namespace Game::Scripts::Infrastructure::Testing {

class ScriptedLevelDraw final : public ILevelDraw {
public:
    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        if (values.empty()) return 0;
        const int next = values.front();
        values.pop_front();
        return next;
    }

    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;
};

}  // namespace Game::Scripts::Infrastructure::Testing
