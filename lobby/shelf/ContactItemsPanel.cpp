/*
 * Turns catalogue entries plus the player's saved data into items on the shelf, and turns drags
 * and card presses on them into purchases and choices. The three public add methods share one
 * template, whose Kind parameter supplies the lookups that differ between drones, machine guns and
 * rockets. Each item keeps callbacks that read the player's data again when they fire, and both a
 * drop and the card's button end in TryBuy, which chooses an owned item or tries to buy it first.
 * Construct has to run before Start and before an item is added. Adding items only records which
 * page should be current; UpdatePage does the moving.
 */
#include "lobby/shelf/ContactItemsPanel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/di/Scope.h"
#include "engine/fields/FieldTable.h"
#include "engine/platform/IHaptics.h"
#include "engine/reactive/operators/Delay.h"
#include "engine/reactive/operators/Filtering.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/sound/ISoundController.h"
#include "foundation/sound/IVibrationController.h"
#include "lobby/screens/ContactItemCanvas.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/shelf/ContactItem.h"
#include "lobby/shelf/ShelfRules.h"
#include "services/ads/IAdsController.h"

namespace Game::Scripts::Lobby {

namespace {

using Infrastructure::PlayerData;
using Services::AdsEventData;

// What differs between the three kinds of item on the shelf.
struct DroneKind {
    using Data = Configs::DroneData;
    // Used only in the log line for an item that is left off the shelf.
    static constexpr const char* name = "drone";
    // A null result means the id is not in the catalogue, and AddItem then skips the item.
    static const Data* Find(const Configs::DronesConfig& config, int id) { return config.GetDroneData(id); }
    // Points into the player's own data, so AddItem's write to IsPurchased through it changes the
    // record itself.
    static Infrastructure::ItemData* Entry(PlayerData& data, int id) { return data.GetDroneItemData(id); }
    // The alternative view wins whenever it is set; the ordinary one is the fallback.
    static const engine::TemplateHandle& Model(const Data& data) {
        return data.DroneAlternativeViewPrefab.IsSet() ? data.DroneAlternativeViewPrefab
                                                       : data.DroneViewPrefab;
    }
    // Two watched ads unlock a drone.
    static std::string RewardCounter(PlayerData& data, int id) {
        // A drone with no entry counts as no ads seen and reads "0/2"; after one counted ad the
        // text is "1/2".
        const auto* entry = data.GetDroneItemData(id);
        return std::to_string(entry ? entry->SeenCountAds : 0) + "/2";
    }
};

// Offers the same set of static members as DroneKind, since the templates below call them by name
// on whichever kind they are given.
struct MachineGunKind {
    using Data = Configs::MachineGunData;
    static constexpr const char* name = "machine gun";
    static const Data* Find(const Configs::DronesConfig& config, int id) {
        return config.GetMachineGunData(id);
    }
    static Infrastructure::ItemData* Entry(PlayerData& data, int id) {
        return data.GetMachineGunItemData(id);
    }
    static const engine::TemplateHandle& Model(const Data& data) { return data.ViewPrefab; }
    // A fixed text: it does not look at the player's data, so showing it again after an ad changes
    // nothing on the card.
    static std::string RewardCounter(PlayerData&, int) { return "0/1"; }
};

// Differs from MachineGunKind only in the catalogue list and the saved entries it reads.
struct RocketKind {
    using Data = Configs::RocketData;
    static constexpr const char* name = "rocket";
    static const Data* Find(const Configs::DronesConfig& config, int id) { return config.GetRocketData(id); }
    static Infrastructure::ItemData* Entry(PlayerData& data, int id) { return data.GetRocketItemData(id); }
    static const engine::TemplateHandle& Model(const Data& data) { return data.ViewPrefab; }
    static std::string RewardCounter(PlayerData&, int) { return "0/1"; }
};

}  // namespace

// Slot 3 of page 2 gives x = -0.14 + 2 * 2.0 = 3.86 and z = -0.30. A slot outside 0 to 4 throws
// from at(), a negative one too, because the cast makes it a huge index.
engine::Vector3 ContactItemsPanel::ContactItemsPage::Placement(int slot, int pageIndex) {
    return _localPlacements.at(static_cast<std::size_t>(slot)) +
           engine::Vector3{PageOffset * static_cast<float>(pageIndex), 0.0f, 0.0f};
}

// Count() is read before the item is appended, so it is the index of the slot being filled. On a
// full page Placement throws before the list changes. The position is local, so the item has to be
// a child of the shelf already, as MakeItem leaves it.
void ContactItemsPanel::ContactItemsPage::AddItem(ContactItem& added) {
    added.GetTransform().SetLocalPosition(Placement(Count(), _index));
    _items.emplace_back(added);
}

void ContactItemsPanel::DescribeFields(engine::FieldTable<ContactItemsPanel>& t) {
    t.Field("item", &ContactItemsPanel::item);
}

// Keeps addresses only, so every service and the config must outlive the panel.
void ContactItemsPanel::Construct(UI::LobbyScreen& lobbyScreen,
                                  Infrastructure::IPlayerDataController& dataController,
                                  Infrastructure::IVibrationController& vibrationController,
                                  const Configs::DronesConfig& dronesConfig,
                                  Services::IAdsController& adsController,
                                  Infrastructure::ISoundController& soundController,
                                  engine::di::Resolver& resolver) {
    _lobbyScreen = &lobbyScreen;
    _dataController = &dataController;
    _vibrationController = &vibrationController;
    _dronesConfig = &dronesConfig;
    _adsController = &adsController;
    _soundController = &soundController;
    _scope = &resolver.GetScope();
}

// UpdatePage works out each target from this stored place and not from where the shelf stands, so
// repeated or interrupted moves never add up to a drift.
void ContactItemsPanel::Awake() {
    // Page 0's place; taken before anything can move the shelf.
    _defaultPosition = GetTransform().Position();
}

void ContactItemsPanel::Start() {
    // The screen pointer stands for all the services, since Construct sets them together.
    if (_lobbyScreen == nullptr) {
        throw std::logic_error("ContactItemsPanel on '" + GetGameObject().Path() + "' was not injected");
    }
    _lobbyScreen->OnArrowClick().Subscribe(*this, [this](int direction) { IncrementIndex(direction); });
    // Items may have been added already and have picked a current page; this puts the shelf there
    // without a slide and sets the arrows.
    UpdatePage(true);
    _onChoose.Subscribe(*this, [this](int) { PlayChoiceFeedback(); });
}

// Runs on each choice, whatever the id. Clear leaves the count alone, so it carries on when the
// shelf is refilled; from the fourth choice on there is only the vibration.
void ContactItemsPanel::PlayChoiceFeedback() {
    _vibrationController->Vibrate(engine::HapticKind::LightImpact);
    // The sounds follow the count of choices, which is the stage order drone, gun, rocket.
    ++_choices;
    if (_choices == 1) _soundController->LobbyDroneChooseSound();
    if (_choices == 2) _soundController->LobbyMachineGunChooseSounds();
    if (_choices == 3) _soundController->LobbyRocketChooseSounds();
}

engine::di::Scope& ContactItemsPanel::Scope() const {
    if (_scope == nullptr) {
        throw std::logic_error("ContactItemsPanel on '" + GetGameObject().Path() + "' was not injected");
    }
    return *_scope;
}

// Makes an instance of the template as a child of the shelf. The caller must add it to a page,
// because Clear destroys only what the pages hold.
ContactItem& ContactItemsPanel::MakeItem() {
    if (!item.IsSet()) {
        throw std::logic_error("ContactItemsPanel on '" + GetGameObject().Path() + "' has no item template");
    }
    engine::GameObject& made = Scope().Instantiate(item.Factory(), GetTransform());
    auto* contactItem = made.GetComponent<ContactItem>();
    if (contactItem == nullptr) {
        // The instance is already under the shelf and no page knows it, so it would stay there for
        // good if the throw came first.
        engine::Destroy(made);
        throw std::logic_error("ContactItemsPanel on '" + GetGameObject().Path() + "': the item template \"" +
                               item.path + "\" has no ContactItem on its root");
    }
    return *contactItem;
}

// A new page takes the current page count as its index, so an index always equals the place in
// _pages: the sixth item finds page 0 full and opens page 1. The reference holds only until
// another page is added, as the vector may then move its contents.
ContactItemsPanel::ContactItemsPage& ContactItemsPanel::PageWithRoom() {
    if (_pages.empty() || _pages.back().IsFull()) _pages.emplace_back(static_cast<int>(_pages.size()));
    return _pages.back();
}

// Checks the id, builds the item, wires its callbacks, gives it a look, places it on a page and
// fills its card. A null `positions` asks for a single model without a container. The list is used
// only during the call and no callback keeps it.
template <class Kind>
void ContactItemsPanel::AddItem(int id, const Action& buyAction, engine::Vector3 localSize,
                                engine::Vector3 localEuler, engine::Vector3 localOffset,
                                const std::vector<engine::Vector3>* positions, const Action& onDragStart,
                                const Action& onDragEnd,
                                const engine::Observable<Services::AdsEventData>& onRewardHide) {
    PlayerData& record = _dataController->Data();
    const int level = record.Level;
    const typename Kind::Data* data = Kind::Find(*_dronesConfig, id);
    Infrastructure::ItemData* entry = Kind::Entry(record, id);
    // Both pointers are dereferenced further down, and checking them before MakeItem means a
    // skipped item leaves neither an object nor a gap on the page.
    if (data == nullptr || entry == nullptr) {
        // Such an item cannot be shown or bought; the others still are.
        engine::Log::Error("ContactItemsPanel on '" + GetGameObject().Path() + "': " + Kind::name + " " +
                           std::to_string(id) +
                           (data == nullptr ? " is not in the catalogue" : " has no saved purchase status") +
                           ", so it is left off the shelf");
        return;
    }

    ContactItem& added = MakeItem();
    added.GetGameObject().SetName("Item" + std::to_string(id));
    // The callbacks hold this reference and test it before use, because the item may be destroyed
    // by Clear while a callback still exists.
    engine::Ref<ContactItem> handle = added;

    // `data` is captured as a pointer into the config, so the catalogue entry must stay in place
    // as long as the item does.
    added.OnDragStart().Subscribe(added, [this, handle, onDragStart, data] {
        if (handle) DragStartChecks<Kind>(onDragStart, *handle, *data);
    });
    // Shared by the drop and the card. Ownership is looked up at the moment of the attempt, so an
    // item bought earlier on this shelf is simply chosen the next time. An entry that has gone
    // missing counts as not owned.
    auto tryBuy = [this, handle, id, buyAction, onRewardHide, data] {
        if (!handle) return;
        const Infrastructure::ItemData* now = Kind::Entry(_dataController->Data(), id);
        TryBuy<Kind>(id, buyAction, onRewardHide, now != nullptr && now->IsPurchased, *data, *handle);
    };
    added.DragEnd().Subscribe(added, [onDragEnd, tryBuy](bool dropped) {
        // A drop goes to the purchase path and does not run onDragEnd; that action is for drags
        // that end anywhere else.
        if (dropped) {
            tryBuy();
        } else if (onDragEnd) {
            onDragEnd();
        }
    });

    const ShelfOffer offer = ShelfOffer::Of(*data);
    const engine::TemplateHandle& model = Kind::Model(*data);
    const ShelfItemLook look = LookOf(offer, level);
    if (look == ShelfItemLook::Padlock) {
        // The padlock is one model shared by all kinds, and the item's own size, angles and offset
        // are not applied to it.
        added.FillLock(_dronesConfig->lockerView);
    } else {
        // An empty layout would build a container with no copies in it, so it is replaced by a
        // single copy at the container's origin.
        if (positions == nullptr) {
            added.FillView(model, localOffset, localSize, localEuler);
        } else if (positions->empty()) {
            added.FillView(model, localOffset, localSize, localEuler, {engine::Vector3::zero});
        } else {
            added.FillView(model, localOffset, localSize, localEuler, *positions);
        }
        // Has to follow FillView, since the greyed copy is built from the way the current view was
        // built.
        if (look == ShelfItemLook::Greyed) added.DisableItem();
    }

    ContactItemsPage& page = PageWithRoom();
    page.AddItem(added);

    // Filling the shelf is enough to record a free item as owned. This comes before the card is
    // set up and the current page is picked, because both read IsPurchased.
    if (IsFree(offer)) entry->IsPurchased = true;
    const bool open = IsOpen(offer, level);
    added.isAvailableToUse = open;

    if (UI::ContactItemCanvas* card = added.canvas.Get()) {
        // The card is told to offer a purchase only for an item that is open and not yet owned.
        // Whether the money suffices is worked out once, here, with an exact match counting as
        // enough; TryBuy compares again at the time of the attempt.
        card->SetupCanvas(data->levelToOpen, data->level, data->cost, open && !entry->IsPurchased, !open,
                          *_lobbyScreen, record.Money >= data->cost, added.GetTransform(), *_adsController,
                          tryBuy, data->isReward, entry->IsPurchased);
        if (data->isReward && !entry->IsPurchased) card->ShowRewardCounter(Kind::RewardCounter(record, id));
        if (!open && !IsFree(offer)) card->RewardLock(data->levelToOpen);
    } else {
        // The item still stands on its page and can be dragged; only the card's display and button
        // are absent.
        engine::Log::Warning("ContactItemsPanel on '" + GetGameObject().Path() + "': the item template \"" +
                             item.path + "\" has no card");
    }

    // The last open and owned item added decides the page: with the first and the seventh item
    // owned, the index goes to 0 and then to 1. The shelf itself does not move until UpdatePage is
    // called.
    if (open && entry->IsPurchased) _currentIndex = page.Index();
}

void ContactItemsPanel::AddDroneItem(int id, Action buyAction, engine::Vector3 localSize,
                                     engine::Vector3 localEuler, engine::Vector3 localOffset,
                                     Action onDragStart, Action onDragEnd,
                                     engine::Observable<Services::AdsEventData> onRewardHide) {
    // The null layout selects the single-model view.
    AddItem<DroneKind>(id, buyAction, localSize, localEuler, localOffset, nullptr, onDragStart, onDragEnd,
                       onRewardHide);
}

void ContactItemsPanel::AddMachineGunItem(int id, Action buyAction, engine::Vector3 localSize,
                                          engine::Vector3 localEuler, engine::Vector3 localOffset,
                                          std::vector<engine::Vector3> rocketPositions, Action onDragStart,
                                          Action onDragEnd,
                                          engine::Observable<Services::AdsEventData> onRewardHide) {
    // The address is of this method's own parameter, which is fine because AddItem is done with
    // the layout when it returns. It is never null, so even an empty layout takes the container
    // form.
    AddItem<MachineGunKind>(id, buyAction, localSize, localEuler, localOffset, &rocketPositions, onDragStart,
                            onDragEnd, onRewardHide);
}

void ContactItemsPanel::AddRocketItem(int id, Action buyAction, engine::Vector3 localSize,
                                      engine::Vector3 localEuler, engine::Vector3 localOffset,
                                      std::vector<engine::Vector3> rocketPositions, Action onDragStart,
                                      Action onDragEnd,
                                      engine::Observable<Services::AdsEventData> onRewardHide) {
    AddItem<RocketKind>(id, buyAction, localSize, localEuler, localOffset, &rocketPositions, onDragStart,
                        onDragEnd, onRewardHide);
}

// Call it after the last item has been added: the empty places take up real slots, so an item
// added later starts a new page. With three items on the last page it makes Empty3 and Empty4;
// with no pages or a full last page it does nothing.
void ContactItemsPanel::FIllEmpty() {
    if (_pages.empty()) return;
    ContactItemsPage& last = _pages.back();
    while (!last.IsFull()) {
        ContactItem& empty = MakeItem();
        empty.GetGameObject().SetName("Empty" + std::to_string(last.Count()));
        empty.isAvailableToUse = false;
        if (empty.canvas) empty.canvas->FillEmpty();
        last.AddItem(empty);
    }
}

// Page 2 puts the shelf 4 units along world right from its default place.
void ContactItemsPanel::UpdatePage(bool isImmediately) {
    const engine::Vector3 target =
        _defaultPosition +
        engine::Vector3::right * (ContactItemsPage::PageOffset * static_cast<float>(_currentIndex));
    if (isImmediately) {
        GetTransform().SetPosition(target);
    } else {
        // A quick second arrow press would otherwise leave two tweens pulling the shelf to
        // different pages.
        _biasMovementTween.Kill();
        _biasMovementTween = engine::Tween::Move(GetTransform(), target, PageMoveSeconds);
    }
    // Held as a signed number so that an empty shelf gives 0 < -1, which is false, and both arrows
    // are off; an unsigned count would wrap round. On page 0 of 3 only the forward arrow shows.
    const int pages = static_cast<int>(_pages.size());
    if (_lobbyScreen != nullptr) _lobbyScreen->UpdateArrows(_currentIndex > 0, _currentIndex < pages - 1);
}

void ContactItemsPanel::IncrementIndex(int direction) {
    // Kept at 0 or more because std::clamp needs its upper bound not to be below the lower one,
    // which -1 for an empty shelf would break. A step past either end keeps the present page.
    const int last = std::max(0, static_cast<int>(_pages.size()) - 1);
    _currentIndex = std::clamp(_currentIndex + direction, 0, last);
    UpdatePage(false);
}

// Works from the last page back to the first. An item that is already gone is passed over through
// its reference, and a standard exception from destroying one is logged so that the rest are still
// removed.
void ContactItemsPanel::Clear() {
    while (!_pages.empty()) {
        for (const engine::Ref<ContactItem>& placed : _pages.back().Items()) {
            try {
                if (placed) engine::Destroy(placed->GetGameObject());
            } catch (const std::exception&) {
                engine::Log::Error("here trouble");
            }
        }
        _pages.pop_back();
    }
    // Reset before UpdatePage, which reads it for both the target and the arrows.
    _currentIndex = 0;
    UpdatePage(true);
}

// The stage's action runs only for a usable item, but the warning check runs for every item. Level
// and money are read at this moment, so gains made since the shelf was filled count. At most one
// warning is shown, at the item.
template <class Kind>
void ContactItemsPanel::DragStartChecks(const Action& onDragStart, ContactItem& interactiveItem,
                                        const typename Kind::Data& currentData) {
    if (interactiveItem.isAvailableToUse && onDragStart) onDragStart();
    const PlayerData& record = _dataController->Data();
    const auto warning = DragStartWarning(ShelfOffer::Of(currentData), record.Level, record.Money,
                                          _adsController->RewardLoadingStage());
    if (warning) _lobbyScreen->ShowWarning(std::string(*warning), interactiveItem.GetTransform());
}

// These three overloads run the drag-start checks in spite of their name; the type of the
// catalogue entry picks the kind. The items' own callbacks call DragStartChecks directly.
void ContactItemsPanel::DragEndProcessing(const Action& onDragStart, ContactItem& interactiveItem,
                                          const Configs::DroneData& currentData) {
    DragStartChecks<DroneKind>(onDragStart, interactiveItem, currentData);
}

void ContactItemsPanel::DragEndProcessing(const Action& onDragStart, ContactItem& interactiveItem,
                                          const Configs::MachineGunData& currentData) {
    DragStartChecks<MachineGunKind>(onDragStart, interactiveItem, currentData);
}

void ContactItemsPanel::DragEndProcessing(const Action& onDragStart, ContactItem& interactiveItem,
                                          const Configs::RocketData& currentData) {
    DragStartChecks<RocketKind>(onDragStart, interactiveItem, currentData);
}

// Takes one of three ways: owned, rewarded or paid. `isBought` is trusted as given, so the caller
// has to pass the present state.
template <class Kind>
void ContactItemsPanel::TryBuy(int id, const Action& buyAction,
                               const engine::Observable<Services::AdsEventData>& onRewardHide, bool isBought,
                               const typename Kind::Data& currentData, ContactItem& interactiveItem) {
    // No buy action runs and no card is updated here; the id is just announced.
    if (isBought) {
        _onChoose.Execute(id);
        return;
    }
    if (currentData.isReward) {
        // Without an available ad no follow-up is set up, yet the buy action below still runs.
        if (_adsController->IsRewardedAvailable()) {
            engine::Ref<ContactItem> handle = interactiveItem;
            // A frame later, so the buy action's own handler of the same close has recorded the ad.
            onRewardHide
                .Where([](const AdsEventData& event) {
                    // Filtering before First matters: a close of another kind of ad would
                    // otherwise use up the single event this waits for.
                    return event.AdsType == Services::AdsEventName::Rewarded;
                })
                .First()
                .Delay(0.0)
                .Subscribe(interactiveItem, [this, handle, id](const AdsEventData& event) {
                    // An ad that was not watched to the end also uses up the follow-up, so the
                    // player's next attempt sets up a new one.
                    if (!handle || event.WatchResult != Services::AdsWatchResult::Watched) return;
                    PlayerData& record = _dataController->Data();
                    const Infrastructure::ItemData* entry = Kind::Entry(record, id);
                    // A drone whose first ad was just counted is not owned yet, so its card moves
                    // to "1/2"; once the entry says owned, the purchase is finished.
                    if (entry != nullptr && entry->IsPurchased) {
                        BuyProcessing(id, *handle);
                    } else if (handle->canvas) {
                        handle->canvas->ShowRewardCounter(Kind::RewardCounter(record, id));
                    }
                });
        }
        // Runs after the subscription, so a close raised from inside the action is not missed.
        if (buyAction) buyAction();
        return;
    }
    // Money equal to the cost is enough. With less, the attempt ends with no buy action and no
    // choice.
    if (_dataController->Data().Money < currentData.cost) return;
    // Paid first: the buy action says nothing back, so the entry tells whether the purchase went through.
    engine::Ref<ContactItem> handle = interactiveItem;
    if (buyAction) buyAction();
    // Looked up again after the action, so it reflects what the action did to the player's data.
    // The item's reference is tested too, since the action might have cleared the shelf.
    const Infrastructure::ItemData* entry = Kind::Entry(_dataController->Data(), id);
    if (handle && entry != nullptr && entry->IsPurchased) BuyProcessing(id, *handle);
}

// The three public forms only fix the kind; the shelf's own callbacks go to the template directly.
void ContactItemsPanel::TryDroneBuy(int id, const Action& buyAction,
                                    const engine::Observable<Services::AdsEventData>& onRewardHide,
                                    bool isBought, const Configs::DroneData& currentData,
                                    ContactItem& interactiveItem) {
    TryBuy<DroneKind>(id, buyAction, onRewardHide, isBought, currentData, interactiveItem);
}

void ContactItemsPanel::TryMachineGunBuy(int id, const Action& buyAction,
                                         const engine::Observable<Services::AdsEventData>& onRewardHide,
                                         bool isBought, const Configs::MachineGunData& currentData,
                                         ContactItem& interactiveItem) {
    TryBuy<MachineGunKind>(id, buyAction, onRewardHide, isBought, currentData, interactiveItem);
}

void ContactItemsPanel::TryRocketBuy(int id, const Action& buyAction,
                                     const engine::Observable<Services::AdsEventData>& onRewardHide,
                                     bool isBought, const Configs::RocketData& currentData,
                                     ContactItem& interactiveItem) {
    TryBuy<RocketKind>(id, buyAction, onRewardHide, isBought, currentData, interactiveItem);
}

// Finishes a purchase that is already recorded; it neither checks nor sets ownership. The choice
// is announced last, so listeners find the item usable, and nothing touches the item afterwards in
// case a listener clears the shelf.
void ContactItemsPanel::BuyProcessing(int id, ContactItem& interactiveItem) {
    interactiveItem.EnableItem();
    if (interactiveItem.canvas) interactiveItem.canvas->BuyCanvasUpdate();
    interactiveItem.isAvailableToUse = true;
    interactiveItem.PlayBuyEffect();
    _onChoose.Execute(id);
}

}  // namespace Game::Scripts::Lobby
