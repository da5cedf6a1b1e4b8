#pragma once

// The unlock windows: one window per free item that the player's level opens, each sliding in with the
// item's 3-D preview and "new <word> unlocked!", waiting for its Next, and sliding out. A request with
// nothing to show runs its end action at once; a new sequence stops an unfinished one, removes its
// window and runs its end action first, so whoever waited on it goes on.

#include <functional>
#include <string>
#include <vector>

#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineTypes.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/screens/UIScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game::UI {

// One unlock window; a plain holder the screen fills.
class RewardWindow final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<RewardWindow>& t);

    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> congratLbl;
};

// One item of a window sequence.
struct RewardItem {
    engine::TemplateHandle view;
    std::string name;
    float scale = 1.0f;
};

// How a kind of item is previewed and named in its line.
struct RewardPreview {
    float angle = -35.0f;
    engine::Vector3 offset;
    std::string itemWord;
};

class RewardItemsScreen final : public UIScreen {
public:
    using EndAction = std::function<void()>;

    static constexpr float MoveSeconds = 1.0f;
    static constexpr float PauseSeconds = 1.1f;
    static const RewardPreview DronePreview;
    static const RewardPreview MachineGunPreview;
    static const RewardPreview RocketPreview;

    static void DescribeFields(engine::FieldTable<RewardItemsScreen>& t);

    void Construct(Scripts::Infrastructure::IPlayerDataController& dataController,
                   Scripts::TextureObjectsRenderingController& textureObjectsRendering,
                   Configs::DronesConfig& dronesConfig);

    // The free items of the kind (not rewards, cost 0) that open at the player's Level now.
    void OpenDrones(EndAction onEnd);
    void TryShowMachineGunReward(EndAction onEnd);
    void TryShowRocketsReward(EndAction onEnd);
    // One item's window, with the drone settings and no end action.
    void ShowReward(const Configs::DroneData& data);
    void ShowReward(const Configs::MachineGunData& data);
    void ShowReward(const Configs::RocketData& data);
    // Starts the window sequence over `items`.
    void ShowRewards(std::vector<RewardItem> items, EndAction onEnd, const RewardPreview& preview);

    // Created with the screen; nothing raises it.
    engine::ReactiveCommand<>& OnEndRewards() { return _onEndRewards; }
    // The window on screen, or null.
    RewardWindow* Window() const { return window.Get(); }

    // "new " + word + " unlocked!"
    static std::string CongratulationLine(const std::string& itemWord);

    engine::TemplateHandle _rewardWindowPrefab;

private:
    void Request(std::vector<RewardItem> items, EndAction onEnd, const RewardPreview& preview);
    void StopEarlierSequence();
    engine::Routine RunRewards(std::vector<RewardItem> items, RewardPreview preview);

    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    Scripts::TextureObjectsRenderingController* _textureObjectsRendering = nullptr;
    Configs::DronesConfig* _dronesConfig = nullptr;
    engine::ReactiveCommand<> _onEndRewards;
    engine::Ref<RewardWindow> window;
    engine::RoutineHandle _sequence;
    // The running sequence's end action, until it runs.
    EndAction _pendingEnd;
};

}  // namespace Game::UI
