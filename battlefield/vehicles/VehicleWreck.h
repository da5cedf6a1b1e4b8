#pragma once

// What both enemy vehicles do when they die: the explosion effects, the wreck model in place of the
// intact one (left in the world when the vehicle's object goes), the blast on everything near, the
// wreck's parts thrown off, the vehicle's own body made still and its hull out of the parts' way, and
// the sounds.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"

namespace engine {
class GameObject;
class Layers;
class Random;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class ISoundController;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Units {

class UnitController;
class UnitDetector;
class UnitEffectController;

class VehicleWreck {
public:
    static constexpr float BlastRadius = 6.0f;
    static constexpr float BlastDamage = 30.0f;
    // A part's push is (up x PartsLift + a random point in the unit ball) x PartsPush, as a velocity.
    static constexpr float PartsLift = 2.0f;
    static constexpr float PartsPush = 10.0f;
    static constexpr const char* PartsLayer = "HelicopterParts";
    static constexpr const char* FailedTargetMessage = "Something wrong with bullet";

    struct Parts {
        UnitController* unit = nullptr;
        UnitEffectController* effects = nullptr;
        UnitDetector* detector = nullptr;
        Infrastructure::ISoundController* sounds = nullptr;
        engine::Random* random = nullptr;
        const engine::Layers* layers = nullptr;
    };

    // `states`: entry 0 the intact model, entry 1 the wreck; `torque` scales the parts' spin.
    static void Explode(const Parts& parts, const std::vector<engine::Ref<engine::GameObject>>& states,
                        const engine::SoundRef& explosionSound, float torque);

private:
    static void SwapModels(const UnitController& unit,
                           const std::vector<engine::Ref<engine::GameObject>>& states);
    static void Blast(const Parts& parts);
    static void ThrowParts(const Parts& parts, engine::GameObject* wreck, float torque);
};

}  // namespace Game::Scripts::Units
