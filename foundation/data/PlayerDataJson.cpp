/*
 * Converts the player record to JSON text and back. Writing builds an ordered object key by key;
 * reading parses the text into a tree, then walks it through a small wrapper that checks each
 * value's kind and knows its path for error messages. Keys must match on both sides: one renamed
 * only in the writer would be skipped by the reader, and the member would quietly keep its
 * default. Keys the reader does not know are ignored, so they vanish at the next save. Parse and
 * conversion failures are turned into one exception type, which the loading code catches to start
 * a new record.
 */
#include "foundation/data/PlayerDataJson.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "engine/platform/BoundedJson.h"

namespace Game::Scripts::Infrastructure {

namespace {

using Json = nlohmann::ordered_json;

// The list entries were written from auto-properties, so their keys are the compiler's backing fields.
constexpr const char* idKey = "<ID>k__BackingField";
constexpr const char* isPurchasedKey = "<IsPurchased>k__BackingField";
constexpr const char* seenCountAdsKey = "<SeenCountAds>k__BackingField";
constexpr const char* weaponTypeKey = "<WeaponType>k__BackingField";
constexpr const char* ammoCountKey = "<AmmoCount>k__BackingField";

// Enums are stored as their numbers, so renumbering an enumerator changes the meaning of records
// already saved.
template <class E>
std::int32_t NumberOf(E value) {
    return static_cast<std::int32_t>(value);
}

// Takes the base class and writes only its two fields. That is complete for machine guns and
// rockets, which add none of their own; an entry type with more fields needs its own function, as
// drones have.
Json ItemJson(const ItemData& item) {
    Json json = Json::object();
    json[idKey] = item.ID;
    json[isPurchasedKey] = item.IsPurchased;
    return json;
}

Json DroneJson(const DroneItemData& drone) {
    Json json = ItemJson(drone);
    // Appended to the shared item fields, so the ordered object keeps this key last.
    json[seenCountAdsKey] = drone.SeenCountAds;
    return json;
}

Json SpecialWeaponJson(const SpecialWeaponData& weapon) {
    Json json = Json::object();
    json[weaponTypeKey] = NumberOf(weapon.WeaponType);
    json[ammoCountKey] = weapon.AmmoCount;
    return json;
}

template <class Entry, class ToJson>
Json ListJson(const std::vector<Entry>& entries, ToJson toJson) {
    Json list = Json::array();
    for (const Entry& entry : entries) list.push_back(toJson(entry));
    return list;
}

// One stored JSON object; a missing key leaves the target as it is, a value of the wrong kind throws.
class StoredObject {
public:
    // Keeps a reference to the JSON, not a copy, so the parsed tree must outlive this object. The
    // kind is checked at once, which lets the lookups below assume an object.
    StoredObject(const Json& json, std::string path) : json(json), path(std::move(path)) {
        if (!json.is_object()) throw UnreadablePlayerDataError(Describe() + " is not a JSON object");
    }

    const Json* Find(std::string_view key) const {
        const auto found = json.find(key);
        return found == json.end() ? nullptr : &*found;
    }

    std::string PathOf(std::string_view key) const {
        // Builds the dotted location used in error messages: path "LastWaveData" with key "Index"
        // gives "LastWaveData.Index", while the root's empty path gives just "Level".
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    void Read(std::string_view key, int& target) const {
        if (const Json* value = Find(key)) target = ToInt(*value, key);
    }

    void Read(std::string_view key, bool& target) const {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_boolean()) throw UnreadablePlayerDataError(PathOf(key) + " is not true or false");
        target = value->get<bool>();
    }

    void Read(std::string_view key, std::string& target) const {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_string()) throw UnreadablePlayerDataError(PathOf(key) + " is not a string");
        target = value->get<std::string>();
    }

    // Any 32-bit number is kept, named or not, so a record round-trips unchanged.
    template <class E>
    requires std::is_enum_v<E>
    void Read(std::string_view key, E& target) const {
        // The range check comes before the cast, so a number too large for 32 bits is refused
        // instead of being cut down to some other enumerator.
        if (const Json* value = Find(key)) target = static_cast<E>(ToInt(*value, key));
    }

private:
    std::string Describe() const { return path.empty() ? "the text" : path; }

    int ToInt(const Json& value, std::string_view key) const {
        // The library also reports unsigned numbers as integers, so the two kinds are tested
        // apart, each in its own 64-bit type. A stored 3000000000 is unsigned and above
        // 2147483647, so it is refused; -5 takes the signed branch and passes. A value written as
        // 5.0 is a floating-point number and fails both branches.
        const bool inRange =
            (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max()) ||
            (value.is_number_integer() && !value.is_number_unsigned() &&
             value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
             value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!inRange) throw UnreadablePlayerDataError(PathOf(key) + " is not a 32-bit integer");
        return static_cast<int>(value.get<std::int64_t>());
    }

    const Json& json;
    std::string path;
};

// Replaces the list when the key is present; makeEntry builds one entry from its stored object.
template <class Entry, class MakeEntry>
void ReadList(const StoredObject& record, std::string_view key, std::vector<Entry>& target,
              MakeEntry makeEntry) {
    const Json* value = record.Find(key);
    // With the key missing the target keeps what it had, which for the special weapons is the two
    // default entries with 0 charges. A stored empty list is different: it replaces them and
    // leaves none.
    if (!value) return;
    const std::string path = record.PathOf(key);
    if (!value->is_array()) throw UnreadablePlayerDataError(path + " is not a list");
    // Entries are collected apart from the target, so one bad entry throws before the target is
    // touched.
    std::vector<Entry> entries;
    entries.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        entries.push_back(makeEntry(StoredObject((*value)[i], path + "[" + std::to_string(i) + "]")));
    }
    target = std::move(entries);
}

void ReadItemFields(const StoredObject& stored, ItemData& item) {
    stored.Read(idKey, item.ID);
    stored.Read(isPurchasedKey, item.IsPurchased);
}

template <std::derived_from<ItemData> Item>
Item ReadItem(const StoredObject& stored) {
    // The entry types have no default constructor, so neutral values stand in until the stored
    // fields are read. This call fits types built from an ID and a flag; drones need a third
    // argument and so have their own reader.
    Item item(0, false);
    ReadItemFields(stored, item);
    return item;
}

DroneItemData ReadDrone(const StoredObject& stored) {
    DroneItemData drone(0, false, 0);
    ReadItemFields(stored, drone);
    stored.Read(seenCountAdsKey, drone.SeenCountAds);
    return drone;
}

SpecialWeaponData ReadSpecialWeapon(const StoredObject& stored) {
    // These values survive only where a key is missing: an entry stored without a type stays
    // MachineGun, and one without a count has 0 charges.
    SpecialWeaponData weapon(Drone::DroneWeaponType::MachineGun, 0);
    stored.Read(weaponTypeKey, weapon.WeaponType);
    stored.Read(ammoCountKey, weapon.AmmoCount);
    return weapon;
}

// A record is three levels deep; deeper text is not a record, and would be slow to walk.
constexpr std::size_t maxDepth = 16;

// Translates the reader's errors into this module's exception, adding the byte position. The
// malformed case leaves the switch and reaches the general message at the end.
Json ParseText(std::string_view text) {
    try {
        return engine::ReadOrderedJson(text, {.maxDepth = maxDepth, .onDuplicateKey = {}});
    } catch (const engine::JsonReadError& error) {
        const std::string byte = " (byte " + std::to_string(error.Byte()) + ")";
        switch (error.GetKind()) {
            case engine::JsonReadError::Kind::TooDeep:
                throw UnreadablePlayerDataError("the text is nested deeper than a record" + byte);
            case engine::JsonReadError::Kind::NumberOutOfRange:
                throw UnreadablePlayerDataError("the text has a number beyond the range of a double" + byte);
            case engine::JsonReadError::Kind::Malformed:
                break;
        }
        throw UnreadablePlayerDataError("the text is not JSON" + byte);
    }
}

PlayerData ReadRecord(const Json& json) {
    const StoredObject stored(json, "");
    // Starts from a new record's defaults, so a record saved before some key existed still loads
    // and gets the default for it.
    PlayerData data;
    stored.Read("Level", data.Level);
    stored.Read("RealLevel", data.RealLevel);
    stored.Read("Money", data.Money);
    stored.Read("CurrentDroneID", data.CurrentDroneID);
    ReadList(stored, "DronePurchaseStatuses", data.DronePurchaseStatuses, ReadDrone);
    stored.Read("CurrentMachineGunID", data.CurrentMachineGunID);
    ReadList(stored, "MachineGunPurchaseStatuses", data.MachineGunPurchaseStatuses,
             ReadItem<MachineGunItemData>);
    stored.Read("CurrentRocketID", data.CurrentRocketID);
    ReadList(stored, "RocketPurchaseStatuses", data.RocketPurchaseStatuses, ReadItem<RocketItemData>);
    ReadList(stored, "SpecialWeapon", data.SpecialWeapon, ReadSpecialWeapon);
    stored.Read("isTutorialDone", data.isTutorialDone);
    stored.Read("tutorialStage", data.tutorialStage);
    stored.Read("isSoundOn", data.isSoundOn);
    stored.Read("isMusicOn", data.isMusicOn);
    stored.Read("isVibrationOn", data.isVibrationOn);
    stored.Read("LastLevelResult", data.LastLevelResult);
    // The wave is optional as a whole and by field, but a value that is present and not an object,
    // such as null, makes the record unreadable.
    if (const Json* wave = stored.Find("LastWaveData")) {
        const StoredObject waveObject(*wave, "LastWaveData");
        waveObject.Read("Index", data.LastWaveData.Index);
        waveObject.Read("LevelType", data.LastWaveData.LevelType);
    }
    stored.Read("appVersion", data.appVersion);
    // A negative level would index the level lists out of range.
    if (data.Level < 0) throw UnreadablePlayerDataError("Level is negative");
    return data;
}

}  // namespace

std::string PlayerDataToJson(const PlayerData& data) {
    // Keys are written in the order of these assignments, because the ordered JSON type keeps
    // insertion order.
    Json json = Json::object();
    json["Level"] = data.Level;
    json["RealLevel"] = data.RealLevel;
    json["Money"] = data.Money;
    json["CurrentDroneID"] = data.CurrentDroneID;
    json["DronePurchaseStatuses"] = ListJson(data.DronePurchaseStatuses, DroneJson);
    json["CurrentMachineGunID"] = data.CurrentMachineGunID;
    json["MachineGunPurchaseStatuses"] = ListJson(data.MachineGunPurchaseStatuses, ItemJson);
    json["CurrentRocketID"] = data.CurrentRocketID;
    json["RocketPurchaseStatuses"] = ListJson(data.RocketPurchaseStatuses, ItemJson);
    json["SpecialWeapon"] = ListJson(data.SpecialWeapon, SpecialWeaponJson);
    json["isTutorialDone"] = data.isTutorialDone;
    json["tutorialStage"] = data.tutorialStage;
    json["isSoundOn"] = data.isSoundOn;
    json["isMusicOn"] = data.isMusicOn;
    json["isVibrationOn"] = data.isVibrationOn;
    json["LastLevelResult"] = NumberOf(data.LastLevelResult);
    // A braced list made up only of pairs that start with a string becomes a JSON object, so this
    // yields two keys and not nested arrays.
    json["LastWaveData"] =
        Json{{"Index", data.LastWaveData.Index}, {"LevelType", data.LastWaveData.LevelType}};
    json["appVersion"] = data.appVersion;
    // Replacing bytes that are not UTF-8 keeps a save from failing on a stray string.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerData PlayerDataFromJson(std::string_view text) {
    // Parsing stays outside the try block because ParseText already translates its own errors. The
    // block covers the walk over the tree, where the library itself may throw.
    const Json json = ParseText(text);
    try {
        return ReadRecord(json);
    } catch (const nlohmann::json::exception&) {
        // Whatever else the library refuses is an unreadable record too.
        throw UnreadablePlayerDataError("the text is not a record");
    }
}

}  // namespace Game::Scripts::Infrastructure
