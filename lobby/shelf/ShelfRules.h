#pragma once

// The shelf's rules for one catalogue item against the player's level and money: which look it gets,
// whether it may be used, whether it is free, and which warning a drag start shows. Pure, so the
// shelf, its cards and the tests share one statement of them.

#include <optional>
#include <string_view>

#include "services/ads/AdsTypes.h"

namespace Game::Scripts::Lobby {

// What the shelf shows for an item.
enum class ShelfItemLook {
    // The model, spinning.
    Model,
    // The model with the greyed copy over it: priced and above the player's level.
    Greyed,
    // The padlock: free and above the player's level.
    Padlock,
};

// The catalogue values the rules read; every kind of item has them.
struct ShelfOffer {
    int levelToOpen = 0;
    int cost = 0;
    bool isReward = false;

    template <class Data>
    static ShelfOffer Of(const Data& data) {
        return {data.levelToOpen, data.cost, data.isReward};
    }
};

// Neither rewarded nor priced: owned from the moment it is shown.
constexpr bool IsFree(const ShelfOffer& offer) {
    return offer.cost <= 0 && !offer.isReward;
}

constexpr bool IsOpen(const ShelfOffer& offer, int playerLevel) {
    return playerLevel >= offer.levelToOpen;
}

constexpr ShelfItemLook LookOf(const ShelfOffer& offer, int playerLevel) {
    if (IsOpen(offer, playerLevel)) return ShelfItemLook::Model;
    return IsFree(offer) ? ShelfItemLook::Padlock : ShelfItemLook::Greyed;
}

inline constexpr std::string_view notReadyWarning = "not ready";
inline constexpr std::string_view noAdsWarning = "no ads to show";
inline constexpr std::string_view notEnoughMoneyWarning = "not enough money";

// The one warning a drag start shows, the first that applies; ownership is not looked at.
constexpr std::optional<std::string_view> DragStartWarning(const ShelfOffer& offer, int playerLevel,
                                                           int money, Services::AdsLoadingStage adStage) {
    if (!IsOpen(offer, playerLevel)) return notReadyWarning;
    if (offer.isReward && adStage != Services::AdsLoadingStage::ReadyToShow) return noAdsWarning;
    if (!offer.isReward && money < offer.cost) return notEnoughMoneyWarning;
    return std::nullopt;
}

}  // namespace Game::Scripts::Lobby
