/*
 * Finds a group by scanning the list in order, so the first of two equal names wins.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

namespace engine {

const SoundGroup* SoundBank::Find(std::string_view name) const {
    const auto found =
        std::find_if(groups.begin(), groups.end(), [name](const SoundGroup& g) { return g.name == name; });
    return found == groups.end() ? nullptr : &*found;
}

}  // namespace engine
