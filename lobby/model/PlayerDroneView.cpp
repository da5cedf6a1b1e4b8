/*
 * Turns the saved drone, gun and rocket ids into a spawned model with weapons on its mounts.
 * UpdateView is the centre: it drops the old model, spawns the new one and gathers its mounts in
 * _slots, which FillSlots and ActivateSlots walk later. Called with false it also starts the saved
 * weapons' installs; called with true it spawns an effect and leaves the mounts to later FillSlots
 * calls. Construct must run before UpdateView, and before Start when updateOnStart is set.
 * NextAction and BlendAction drive the animator and leave the mounts alone.
 */
#include "lobby/model/PlayerDroneView.h"

#include <stdexcept>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/reactive/operators/Filtering.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/configs/ConfigTypes.h"

namespace Game::Scripts::Units {

namespace {

// The saved item, or the first of its list when the saved id is not in the catalogue.
template <class Data>
const Data* SavedOrFirst(const Data* saved, const std::vector<Data>& items, const char* kind, int id,
                         const std::string& where) {
    if (saved != nullptr) return saved;
    // Tested before front(), which is undefined on an empty vector. UpdateView reads the null in
    // two ways: without a drone the rebuild ends, without a gun or rocket only that kind's install
    // is skipped.
    if (items.empty()) {
        engine::Log::Error(where + ": the catalogue has no " + kind);
        return nullptr;
    }
    engine::Log::Warning(where + ": the saved " + kind + " " + std::to_string(id) +
                         " is not in the catalogue; showing the first one");
    // Points into the config's own list, so the result is good only while that list is unchanged.
    return &items.front();
}

}  // namespace

void PlayerDroneView::DescribeFields(engine::FieldTable<PlayerDroneView>& t) {
    t.Field("_animator", &PlayerDroneView::_animator)
        .Field("updateOnStart", &PlayerDroneView::updateOnStart)
        .Field("delayBeforeSlotInstall", &PlayerDroneView::delayBeforeSlotInstall)
        .Field("_tempSeed", &PlayerDroneView::_tempSeed);
}

// Keeps addresses, not copies, so all four objects must outlive this component's use of them.
void PlayerDroneView::Construct(Infrastructure::IPlayerDataController& dataController,
                                const Configs::DronesConfig& config,
                                const Configs::EffectsConfig& effectsConfig, UI::LobbyScreen& screen) {
    _dataController = &dataController;
    _config = &config;
    _effectsConfig = &effectsConfig;
    _screen = &screen;
}

// Hashed on the first call and kept in a static shared by all instances.
int PlayerDroneView::NAction() {
    static const int hash = engine::Animator::StringToHash("NextAction");
    return hash;
}

int PlayerDroneView::State() {
    static const int hash = engine::Animator::StringToHash("State");
    return hash;
}

void PlayerDroneView::Start() {
    // With updateOnStart off there is no first model, no rebuild on data updates and no wind; a
    // model then appears only when UpdateView is called from outside.
    if (!updateOnStart) return;
    // One pointer stands for all four, since Construct sets them together.
    if (_dataController == nullptr) {
        throw std::logic_error("PlayerDroneView on '" + GetGameObject().Path() + "' was not injected");
    }
    UpdateView(false);
    // The kind of upgrade is ignored: a change of the gun alone also destroys and rebuilds the
    // whole model.
    _dataController->OnDroneDataUpdate().Subscribe(
        *this, [this](Infrastructure::DroneUpgradeType) { UpdateView(false); });
    if (_effectsConfig->windEffect.IsSet()) {
        // Parented to this object and not to the model, so a rebuild in UpdateView does not take
        // the wind away.
        engine::GameObject& made = engine::Instantiate(_effectsConfig->windEffect.Factory(), GetTransform());
        made.GetTransform().SetLocalPosition(WindPosition);
        wind = made;
    }
    _screen->OnScreenCloseEnd().First().Subscribe(*this, [this] {
        if (wind) engine::Destroy(*wind);
        wind = nullptr;
    });
}

// Child order matters: the first child, when there is one, carries the model.
engine::Transform& PlayerDroneView::ModelParent() {
    if (GetGameObject().ChildCount() == 0) return GetTransform();
    return GetGameObject().GetChild(0).GetTransform();
}

engine::Vector3 PlayerDroneView::EffectBase() const {
    const engine::Transform* parent = GetTransform().Parent();
    return parent ? parent->Position() : GetTransform().Position();
}

void PlayerDroneView::SpawnEffect(Configs::EffectType type, engine::Vector3 position,
                                  engine::Quaternion rotation) {
    const engine::ParticleEffectHandle* effect = _effectsConfig->GetActualEffect(type);
    if (effect == nullptr || !effect->IsSet()) {
        engine::Log::Warning("PlayerDroneView on '" + GetGameObject().Path() + "': no effect of kind " +
                             std::to_string(static_cast<int>(type)) + " is configured");
        return;
    }
    // No parent is given and no reference kept, so destroying the model in UpdateView does not
    // reach this effect.
    engine::Instantiate(GetServices(), effect->Factory(), position, rotation);
}

void PlayerDroneView::UpdateView(bool isLobbyUpdate) {
    if (view) {
        // Out of the frame at once, so a pending install of the old mounts never places its weapon.
        view->SetActive(false);
        engine::Destroy(*view);
    }
    // Both are emptied before the early returns below, so a failed rebuild leaves View() null and
    // Slots() empty, not referring to the destroyed model.
    view = nullptr;
    _slots.clear();

    const Infrastructure::PlayerData& record = _dataController->Data();
    const std::string where = "PlayerDroneView on '" + GetGameObject().Path() + "'";
    const Configs::DroneData* drone =
        SavedOrFirst(_config->GetDroneData(record.CurrentDroneID), _config->dronesData, "drone",
                     record.CurrentDroneID, where);
    if (drone == nullptr) return;
    if (!drone->DroneViewPrefab.IsSet()) {
        engine::Log::Error(where + ": drone " + std::to_string(drone->ID) + " has no model");
        return;
    }
    engine::GameObject& made = engine::Instantiate(drone->DroneViewPrefab.Factory(), ModelParent());
    view = made;
    for (DroneViewSlot* slot : made.GetComponentsInChildren<DroneViewSlot>()) {
        // The delay must be set before the SetupSlot calls below start any install.
        slot->SetDelay(delayBeforeSlotInstall);
        _slots.emplace_back(*slot);
    }

    if (isLobbyUpdate) {
        // The effect's forward axis points up. The second vector is back because world up would be
        // parallel to forward and could not fix the roll.
        SpawnEffect(Configs::EffectType::LobbyViewUpdate, EffectBase() + ViewUpdateEffectOffset,
                    engine::Quaternion::LookRotation(engine::Vector3::up, engine::Vector3::back));
        for (const engine::Ref<DroneViewSlot>& slot : _slots) {
            // The handler holds its own Ref, not a reference into _slots, which the next rebuild
            // clears.
            engine::Ref<DroneViewSlot> mount = slot;
            // First() limits this to one effect per mount and rebuild, however often its weapon is
            // replaced afterwards.
            slot->OnSlotCreate().First().Subscribe(*slot, [this, mount] {
                const engine::ParticleEffectHandle* effect =
                    _effectsConfig->GetActualEffect(Configs::EffectType::SlotCreate);
                if (mount && effect != nullptr && effect->IsSet()) {
                    engine::Instantiate(effect->Factory(), mount->GetTransform());
                }
            });
        }
        return;
    }

    const Configs::MachineGunData* gun =
        SavedOrFirst(_config->GetMachineGunData(record.CurrentMachineGunID), _config->machineGunsData,
                     "machine gun", record.CurrentMachineGunID, where);
    const Configs::RocketData* rocket =
        SavedOrFirst(_config->GetRocketData(record.CurrentRocketID), _config->rocketsData, "rocket",
                     record.CurrentRocketID, where);
    // Every mount is offered both kinds and acts only on its own, so no sorting by weaponType is
    // needed here. The Refs go untested because they were collected earlier in this same call.
    for (const engine::Ref<DroneViewSlot>& slot : _slots) {
        if (gun != nullptr) slot->SetupSlot(DroneViewSlotType::MachineGun, gun->ViewPrefab, {});
    }
    for (const engine::Ref<DroneViewSlot>& slot : _slots) {
        if (rocket != nullptr) slot->SetupSlot(DroneViewSlotType::Rocket, rocket->ViewPrefab, {});
    }
}

// May run long after the rebuild, so each Ref is tested in case its mount is gone.
void PlayerDroneView::FillSlots(DroneViewSlotType slotType, const engine::TemplateHandle& weapon,
                                const engine::MaterialHandle&) {
    for (const engine::Ref<DroneViewSlot>& slot : _slots) {
        if (slot) slot->SetupSlot(slotType, weapon, {});
    }
}

void PlayerDroneView::ActivateSlots(DroneViewSlotType slotType) {
    for (const engine::Ref<DroneViewSlot>& slot : _slots) {
        if (slot) slot->ActivateSlot(slotType);
    }
}

void PlayerDroneView::NextAction() {
    // The animator is optional; the effect is spawned with or without it.
    if (_animator) _animator->SetTrigger(NAction());
    SpawnEffect(Configs::EffectType::LobbyViewUpdateNextSteps, EffectBase() + NextStepsEffectOffset,
                engine::Quaternion::identity);
}

void PlayerDroneView::BlendAction(float seed) {
    // The running blend is stopped first, or two tweens would write _tempSeed. The new one starts
    // from the value reached: halfway from 0 to 1, a call with 0 goes from about 0.5 down to 0 and
    // again takes the full 0.3 seconds.
    _blendTween.Kill();
    _blendTween = engine::Tween::To([this] { return _tempSeed; },
                                    [this](float value) {
                                        // Stored even without an animator, so CurrentSeed()
                                        // follows the blend either way.
                                        _tempSeed = value;
                                        if (_animator) _animator->SetFloat(State(), value);
                                    },
                                    seed, BlendSeconds)
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(*this);
}

}  // namespace Game::Scripts::Units
