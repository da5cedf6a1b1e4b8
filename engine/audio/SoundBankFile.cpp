/*
 * Reads a JSON content file into a SoundBank and refuses the whole file if a group is incomplete
 * or repeated. The generic record reader turns the JSON into groups, then the group checks gather
 * their issues into one list, so several mistakes are reported together.
 */
#include "engine/audio/SoundBankFile.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/core/Layers.h"

namespace engine {

namespace {

std::vector<ContentIssue> GroupIssues(const SoundBank& bank, const std::string& file) {
    std::vector<ContentIssue> issues;
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < bank.groups.size(); ++i) {
        const SoundGroup& group = bank.groups[i];
        const std::string path = "groups[" + std::to_string(i) + "]";
        if (group.name.empty()) issues.push_back({file, path + ".name", "a sound group needs a name"});
        if (group.bus.empty()) issues.push_back({file, path + ".bus", "a sound group needs a bus"});
        // An empty name is reported above and stays out of the set, so two nameless groups give
        // two missing-name issues and no duplicate one.
        if (!group.name.empty() && !names.insert(group.name).second) {
            issues.push_back(
                {file, path + ".name", "the sound group \"" + group.name + "\" is listed twice"});
        }
    }
    return issues;
}

}  // namespace

SoundBank LoadSoundBank(const ContentRoot& root, std::string_view relativePath) {
    const std::string file = root.DisplayNameOf(relativePath);
    const Layers noLayers;
    SoundBank bank = ReadRecord<SoundBank>(root.LoadJson(relativePath), file, "", noLayers);
    ThrowIfAny(GroupIssues(bank, file));
    return bank;
}

}  // namespace engine
