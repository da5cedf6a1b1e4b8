#pragma once

// The lobby's 3-D shelf. Each stage of the lobby flow fills it with the catalogue items of one kind:
// one draggable item per entry, shown usable, greyed or padlocked, with its card; five to a page, the
// pages a fixed step apart along the shelf's own x axis, the shelf sliding along world right to the
// current page. It warns at a drag start when an item cannot be taken yet, runs the purchase path on a
// drop or a card press, and reports the item chosen through OnChoose.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Resolver.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/sound/ISoundController.h"
#include "foundation/sound/IVibrationController.h"
#include "lobby/screens/LobbyScreen.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/IAdsController.h"

namespace engine::di {
class Scope;
}  // namespace engine::di

namespace Game::Scripts::Lobby {

class ContactItem;

class ContactItemsPanel final : public engine::Component {
public:
    using Action = std::function<void()>;

    // One page of five slots: a back row of three and a front row of two, in the shelf's local space.
    class ContactItemsPage {
    public:
        static constexpr float PageOffset = 2.0f;
        static constexpr std::array<engine::Vector3, 5> _localPlacements{{
            {-0.32f, 0.0f, 0.08f},
            {0.0f, 0.0f, 0.08f},
            {0.33f, 0.0f, 0.08f},
            {-0.14f, 0.0f, -0.30f},
            {0.18f, 0.0f, -0.30f},
        }};
        static constexpr int SlotCount = static_cast<int>(_localPlacements.size());

        explicit ContactItemsPage(int index) : _index(index) {}

        // The shelf-local position of a slot (from 0) of the page with that index.
        static engine::Vector3 Placement(int slot, int pageIndex);

        // Appends the item and puts it at its slot.
        void AddItem(ContactItem& item);
        bool IsFull() const { return static_cast<int>(_items.size()) >= SlotCount; }
        int Count() const { return static_cast<int>(_items.size()); }
        int Index() const { return _index; }
        const std::vector<engine::Ref<ContactItem>>& Items() const { return _items; }

    private:
        std::vector<engine::Ref<ContactItem>> _items;
        int _index;
    };

    // Seconds of a page move.
    static constexpr float PageMoveSeconds = 1.0f;

    static void DescribeFields(engine::FieldTable<ContactItemsPanel>& t);

    void Construct(UI::LobbyScreen& lobbyScreen, Infrastructure::IPlayerDataController& dataController,
                   Infrastructure::IVibrationController& vibrationController,
                   const Configs::DronesConfig& dronesConfig, Services::IAdsController& adsController,
                   Infrastructure::ISoundController& soundController, engine::di::Resolver& resolver);

    // Raised with the chosen item's id.
    engine::ReactiveCommand<int>& OnChoose() { return _onChoose; }

    // `onRewardHide` is the ads service's watch event; the follow-up of a rewarded purchase waits on it.
    void AddDroneItem(int id, Action buyAction, engine::Vector3 localSize, engine::Vector3 localEuler,
                      engine::Vector3 localOffset, Action onDragStart, Action onDragEnd,
                      engine::Observable<Services::AdsEventData> onRewardHide);
    // `rocketPositions` is the layout of the model's copies; an empty layout shows one copy.
    void AddMachineGunItem(int id, Action buyAction, engine::Vector3 localSize, engine::Vector3 localEuler,
                           engine::Vector3 localOffset, std::vector<engine::Vector3> rocketPositions,
                           Action onDragStart, Action onDragEnd,
                           engine::Observable<Services::AdsEventData> onRewardHide);
    void AddRocketItem(int id, Action buyAction, engine::Vector3 localSize, engine::Vector3 localEuler,
                       engine::Vector3 localOffset, std::vector<engine::Vector3> rocketPositions,
                       Action onDragStart, Action onDragEnd,
                       engine::Observable<Services::AdsEventData> onRewardHide);
    // Empty places in the free slots of the last page.
    void FIllEmpty();
    // Moves the shelf to the current page (at once, or over a second) and shows the arrows that lead on.
    void UpdatePage(bool isImmediately);
    void IncrementIndex(int direction);
    // Destroys every item and page, and stands the shelf at page 0 at once.
    void Clear();

    // The drag-start checks: the stage's action for a usable item, then the first warning that applies.
    void DragEndProcessing(const Action& onDragStart, ContactItem& interactiveItem,
                           const Configs::DroneData& currentData);
    void DragEndProcessing(const Action& onDragStart, ContactItem& interactiveItem,
                           const Configs::MachineGunData& currentData);
    void DragEndProcessing(const Action& onDragStart, ContactItem& interactiveItem,
                           const Configs::RocketData& currentData);

    // The purchase paths: owned is chosen; rewarded waits for the watched ad and runs the buy action;
    // paid, with the money, is bought and then chosen once its entry says it is owned.
    void TryDroneBuy(int id, const Action& buyAction,
                     const engine::Observable<Services::AdsEventData>& onRewardHide, bool isBought,
                     const Configs::DroneData& currentData, ContactItem& interactiveItem);
    void TryMachineGunBuy(int id, const Action& buyAction,
                          const engine::Observable<Services::AdsEventData>& onRewardHide, bool isBought,
                          const Configs::MachineGunData& currentData, ContactItem& interactiveItem);
    void TryRocketBuy(int id, const Action& buyAction,
                      const engine::Observable<Services::AdsEventData>& onRewardHide, bool isBought,
                      const Configs::RocketData& currentData, ContactItem& interactiveItem);
    void BuyProcessing(int id, ContactItem& interactiveItem);

    const std::vector<ContactItemsPage>& Pages() const { return _pages; }
    int CurrentIndex() const { return _currentIndex; }
    engine::Vector3 DefaultPosition() const { return _defaultPosition; }

    // Authored with the content: the template of every item and empty place.
    engine::TemplateHandle item;

protected:
    void Awake() override;
    void Start() override;

private:
    template <class Kind>
    void AddItem(int id, const Action& buyAction, engine::Vector3 localSize, engine::Vector3 localEuler,
                 engine::Vector3 localOffset, const std::vector<engine::Vector3>* positions,
                 const Action& onDragStart, const Action& onDragEnd,
                 const engine::Observable<Services::AdsEventData>& onRewardHide);
    template <class Kind>
    void DragStartChecks(const Action& onDragStart, ContactItem& interactiveItem,
                         const typename Kind::Data& currentData);
    template <class Kind>
    void TryBuy(int id, const Action& buyAction,
                const engine::Observable<Services::AdsEventData>& onRewardHide, bool isBought,
                const typename Kind::Data& currentData, ContactItem& interactiveItem);

    ContactItem& MakeItem();
    // The last page, after adding one when there is none or the last is full.
    ContactItemsPage& PageWithRoom();
    void PlayChoiceFeedback();
    engine::di::Scope& Scope() const;

    UI::LobbyScreen* _lobbyScreen = nullptr;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    Infrastructure::IVibrationController* _vibrationController = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Services::IAdsController* _adsController = nullptr;
    Infrastructure::ISoundController* _soundController = nullptr;
    engine::di::Scope* _scope = nullptr;

    engine::ReactiveCommand<int> _onChoose;
    std::vector<ContactItemsPage> _pages;
    int _currentIndex = 0;
    engine::Vector3 _defaultPosition;
    engine::TweenHandle _biasMovementTween;
    int _choices = 0;
};

}  // namespace Game::Scripts::Lobby
