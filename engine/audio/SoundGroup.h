#pragma once

// A named sound group as content defines it, and the bus it plays on (buses are stopped by name).

#include <string>

#include "engine/fields/FieldTable.h"

namespace engine {

struct SoundGroup {
    std::string name;
    std::string bus;

    static void DescribeFields(FieldTable<SoundGroup>& t) {
        t.Field("name", &SoundGroup::name).Field("bus", &SoundGroup::bus);
    }

    friend bool operator==(const SoundGroup&, const SoundGroup&) = default;
};

}  // namespace engine
