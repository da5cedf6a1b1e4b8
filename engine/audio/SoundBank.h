#pragma once

// Every sound group of the game, as the audio content lists them.

#include <string_view>
#include <vector>

#include "engine/audio/SoundGroup.h"
#include "engine/fields/FieldTable.h"

namespace engine {

struct SoundBank {
    std::vector<SoundGroup> groups;

    // The group with that name, or null.
    const SoundGroup* Find(std::string_view name) const;

    static void DescribeFields(FieldTable<SoundBank>& t) { t.Field("groups", &SoundBank::groups); }
};

}  // namespace engine
