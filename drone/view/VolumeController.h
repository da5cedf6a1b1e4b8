#pragma once

// The battle's views: keeps one post-processing volume of the environment weighted in (index 0 the
// colour view, the others night views), fades the next one in on the HUD's night-view command, and
// makes the shared battlefield and soldier materials glow in every view but the colour one.

#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "foundation/configs/PlayerConfig.h"

namespace engine {
class Material;
class PostProcessVolume;
}  // namespace engine

namespace Game::Scripts {

class VolumeController final : public engine::Component {
public:
    // The glow is the configured emission colour times this.
    static constexpr float EmissionIntensity = 6.0f;

    static void DescribeFields(engine::FieldTable<VolumeController>& t);

    void Construct(const Configs::PlayerConfig& config, UI::DroneGameplayScreen& screen);

    // Authored with the content: the wait before the first fade, and a fade's length, in seconds.
    float delay = 0.0f;
    float length = 1.0f;

    // The next view: the index moves on (wrapping to the colour view) and its volume fades in.
    void NextIndex();
    // No volume at all and the battlefield materials without glow, while the special rocket flies.
    void DisableAnyColorVolumes();
    // The current view back at full weight at once, with its glow.
    void ActivateCurrentColorVolume();
    // Every listed material glowing (true) or dark (false).
    void SetEmission(bool res);

    // -1 before the first view.
    int CurrentIndex() const { return _currentIndex; }
    // The volumes found below the component, in hierarchy order.
    const std::vector<engine::Ref<engine::PostProcessVolume>>& Volumes() const { return _volumes; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void Switch();
    void DisableCurrentIndex();
    // Null when the index names no live volume.
    engine::PostProcessVolume* Current() const;

    // Copies of the configuration's lists: they share the materials, and keep them for the last
    // OnDisable even when the configuration goes first.
    std::vector<engine::MaterialHandle> _volumeMaterials;
    std::vector<engine::MaterialHandle> _volumeMaterialsHumanoid;
    engine::Color _emissionColor = engine::Color::clear;
    engine::Ref<UI::DroneGameplayScreen> _screen;
    std::vector<engine::Ref<engine::PostProcessVolume>> _volumes;
    int _currentIndex = -1;
};

}  // namespace Game::Scripts
