#pragma once

// The player's drone on the lobby's pad: the model of the saved current drone with the current machine
// gun and rocket installed on its mounts, rebuilt when a drone is chosen, with weapon previews during
// the gun and rocket stages and two animator parameters that move the rig.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "lobby/model/DroneViewSlot.h"
#include "lobby/screens/LobbyScreen.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Scripts::Units {

class PlayerDroneView final : public engine::Component {
public:
    static constexpr float BlendSeconds = 0.3f;
    static constexpr engine::Vector3 WindPosition{0.0f, 0.0f, 5.0f};
    static constexpr engine::Vector3 ViewUpdateEffectOffset{0.0f, -0.2f, 0.0f};
    static constexpr engine::Vector3 NextStepsEffectOffset{0.0f, -0.5f, 0.0f};

    static void DescribeFields(engine::FieldTable<PlayerDroneView>& t);

    void Construct(Infrastructure::IPlayerDataController& dataController, const Configs::DronesConfig& config,
                   const Configs::EffectsConfig& effectsConfig, UI::LobbyScreen& screen);

    // Rebuilds the model from the saved current drone. After a choice (isLobbyUpdate) the mounts stay
    // empty for the stages to fill; otherwise the saved gun and rocket are installed.
    void UpdateView(bool isLobbyUpdate);
    // Installs the weapon on every mount of that kind. As the lobby has it, the material is not passed on.
    void FillSlots(DroneViewSlotType slotType, const engine::TemplateHandle& view,
                   const engine::MaterialHandle& newMat);
    void ActivateSlots(DroneViewSlotType slotType);
    void NextAction();
    // Blends the rig's "State" from where it is to seed.
    void BlendAction(float seed);

    engine::GameObject* View() const { return view.Get(); }
    const std::vector<engine::Ref<DroneViewSlot>>& Slots() const { return _slots; }
    engine::GameObject* Wind() const { return wind.Get(); }
    float CurrentSeed() const { return _tempSeed; }

    // Authored with the content.
    engine::Ref<engine::Animator> _animator;
    bool updateOnStart = true;
    // Milliseconds of real time from the start of a weapon install to its placement.
    int delayBeforeSlotInstall = 0;
    float _tempSeed = 0.0f;

protected:
    void Start() override;

private:
    static int NAction();
    static int State();

    engine::Transform& ModelParent();
    // Where the lobby's effects stand: this object's parent, else this object.
    engine::Vector3 EffectBase() const;
    void SpawnEffect(Configs::EffectType type, engine::Vector3 position, engine::Quaternion rotation);

    Infrastructure::IPlayerDataController* _dataController = nullptr;
    const Configs::DronesConfig* _config = nullptr;
    const Configs::EffectsConfig* _effectsConfig = nullptr;
    UI::LobbyScreen* _screen = nullptr;

    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> wind;
    std::vector<engine::Ref<DroneViewSlot>> _slots;
    engine::TweenHandle _blendTween;
};

}  // namespace Game::Scripts::Units
