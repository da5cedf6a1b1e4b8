#pragma once

// The saved record's stored text, the format records on devices already use: compact JSON, keys in
// member order, list entries under "<Name>k__BackingField" keys, enumerations as their numbers.

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/data/PlayerData.h"

namespace Game::Scripts::Infrastructure {

// Stored text that cannot be a saved record; the message names the first problem.
class UnreadablePlayerDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string PlayerDataToJson(const PlayerData& data);

// Keys it does not know are ignored; a missing key keeps a new record's value. Throws
// UnreadablePlayerDataError (and nothing else) for text that is not a JSON object, is nested deeper than a
// record can be, has a value of the wrong kind, a number outside the 32-bit range or a negative Level.
PlayerData PlayerDataFromJson(std::string_view text);

}  // namespace Game::Scripts::Infrastructure
