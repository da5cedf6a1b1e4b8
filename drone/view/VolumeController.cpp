/*
 * Steps through the post-processing volumes, fading the weight of the new one from 0 to 1 and
 * turning emission on for indexes other than 0. Awake collects the volumes, Start shows the first
 * and subscribes to the screen's command, and each command drops the current volume to zero before
 * stepping on. The index is the shared state: fade callbacks read it at every step, and the pair
 * that hides and restores the view leaves it unchanged.
 */
#include "drone/view/VolumeController.h"

#include <string>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Material.h"
#include "engine/visual/PostProcessVolume.h"
#include "foundation/configs/PlayerConfig.h"

namespace Game::Scripts {

namespace {

int EmissionColorId() {
    // Static, so the name is looked up once and not for each material.
    static const int id = engine::Material::PropertyToId(engine::Material::emissionColorProperty);
    return id;
}

// Unset handles are skipped. Switching off also writes black, so a keyword enabled again elsewhere
// does not bring the old glow colour back.
void SetGlow(const std::vector<engine::MaterialHandle>& materials, bool on, engine::Color glow) {
    for (const engine::MaterialHandle& handle : materials) {
        if (!handle.IsSet()) continue;
        engine::Material& material = handle.Get();
        if (on) {
            material.EnableKeyword(engine::Material::emissionKeyword);
            material.SetColor(EmissionColorId(), glow);
        } else {
            material.DisableKeyword(engine::Material::emissionKeyword);
            material.SetColor(EmissionColorId(), engine::Color::black);
        }
    }
}

}  // namespace

void VolumeController::DescribeFields(engine::FieldTable<VolumeController>& t) {
    t.Field("delay", &VolumeController::delay).Field("length", &VolumeController::length);
}

void VolumeController::Construct(const Configs::PlayerConfig& config, UI::DroneGameplayScreen& screen) {
    _volumeMaterials = config.volumeMaterials;
    _volumeMaterialsHumanoid = config.volumeMaterialsHumanoid;
    _emissionColor = config.emissionColor;
    _screen = screen;
}

void VolumeController::Awake() {
    // Emptied first, so a repeated run would not list a volume twice.
    _volumes.clear();
    for (engine::PostProcessVolume* volume :
         GetGameObject().GetComponentsInChildren<engine::PostProcessVolume>(true)) {
        _volumes.emplace_back(volume);
    }
    if (_volumes.empty()) {
        engine::Log::Error("VolumeController on '" + GetGameObject().Path() +
                           "' has no PostProcessVolume below it: the view never changes");
    }
}

void VolumeController::Start() {
    // Moves the index from -1 to 0, so the first view is the colour one. The authored delay
    // applies to this fade alone: it is zeroed right after, and later fades start at once.
    NextIndex();
    delay = 0.0f;
    if (UI::DroneGameplayScreen* screen = _screen.Get())
        screen->OnSwitchColorCameraClick().Subscribe(*this, [this] { Switch(); });
}

void VolumeController::OnDisable() {
    // The materials are shared, so a glow left on would stay visible on them after this component
    // stops.
    SetEmission(false);
}

void VolumeController::Switch() {
    DisableCurrentIndex();
    NextIndex();
}

void VolumeController::DisableCurrentIndex() {
    if (engine::PostProcessVolume* volume = Current()) volume->SetWeight(0.0f);
    SetEmission(false);
}

engine::PostProcessVolume* VolumeController::Current() const {
    // The negative test has to come first: -1 cast to an unsigned size would be a huge number. The
    // Ref gives null as well when the volume has been destroyed.
    if (_currentIndex < 0 || static_cast<std::size_t>(_currentIndex) >= _volumes.size()) return nullptr;
    return _volumes[static_cast<std::size_t>(_currentIndex)].Get();
}

void VolumeController::NextIndex() {
    // Without volumes the index stays at -1 and no fade starts. With three volumes it runs 0, 1, 2
    // and back to 0.
    if (_volumes.empty()) return;
    ++_currentIndex;
    if (static_cast<std::size_t>(_currentIndex) >= _volumes.size()) _currentIndex = 0;
    // Each step writes to the volume current at that step, not the one the fade began on: a press
    // during a fade lets the old fade drive the new view as well.
    engine::Tween::Value(0.0f, 1.0f, length,
                         [this](float weight) {
                             if (engine::PostProcessVolume* volume = Current()) volume->SetWeight(weight);
                         })
        .SetDelay(delay)
        .SetTarget(*this);
    // The glow switches at once, while the weight is still fading in.
    SetEmission(_currentIndex != 0);
}

void VolumeController::DisableAnyColorVolumes() {
    // The index is kept, so ActivateCurrentColorVolume can bring the same view back.
    if (engine::PostProcessVolume* volume = Current()) volume->SetWeight(0.0f);
    // Only the keyword: the soldiers' materials and every colour are left as they are.
    for (const engine::MaterialHandle& handle : _volumeMaterials) {
        if (handle.IsSet()) handle.Get().DisableKeyword(engine::Material::emissionKeyword);
    }
}

void VolumeController::ActivateCurrentColorVolume() {
    if (engine::PostProcessVolume* volume = Current()) volume->SetWeight(1.0f);
    // Goes through the full SetEmission, which enables the keyword again after
    // DisableAnyColorVolumes took it away.
    SetEmission(_currentIndex != 0);
}

void VolumeController::SetEmission(bool res) {
    const engine::Color& base = _emissionColor;
    // Alpha is scaled along with the colour: at an intensity of 6, a channel of 0.5 becomes 3.
    const engine::Color glow(base.r * EmissionIntensity, base.g * EmissionIntensity,
                             base.b * EmissionIntensity, base.a * EmissionIntensity);
    SetGlow(_volumeMaterials, res, glow);
    SetGlow(_volumeMaterialsHumanoid, res, glow);
}

}  // namespace Game::Scripts
