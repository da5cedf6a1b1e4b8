/*
 * Checks that the registry, once filled, knows seven component types and lists the expected field
 * names for each. Names are compared as whole vectors, so a missing, extra, renamed or reordered
 * field fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/composition/BattlefieldComponents.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Scripts::Units::Testing {
namespace {

// Content files name the units' parts and their fields by these names; the registry is filled the way
// the game fills it.
TEST(UnitPartFieldTables, TheWeaponSensesEffectsAndAnimationRegisterWithTheirAuthoredFields) {
    engine::ComponentRegistry registry;
    Composition::RegisterBattlefieldComponents(registry);
    const auto fieldsOf = [&](const char* name) {
        std::vector<std::string> names;
        const engine::ComponentType* type = registry.Find(name);
        if (type == nullptr) {
            // An unknown name gives one placeholder entry, so the comparison fails with a readable
            // message and the null pointer is not followed.
            return std::vector<std::string>{"<not registered>"};
        }
        for (std::size_t i = 0; i < type->FieldCount(); ++i) {
            names.emplace_back(type->FieldName(i));
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(fieldsOf("UnitDetector"), Names{"radius"});
    // The extra parentheses keep the macro from splitting the braced list at its commas; lists of
    // one name do without them.
    EXPECT_EQ(fieldsOf("ShootingController"),
              (Names{"riffle", "shootRifflePosition", "shootRiffleEuler", "defaultRifflePosition",
                     "defaultRiffleEuler", "CanShoot", "playerShootSystems"}));
    EXPECT_EQ(fieldsOf("UnitEffectController"), Names{"fireEffect"});
    EXPECT_EQ(fieldsOf("UnitAnimationController"), (Names{"deathEffect", "gun", "_ikController"}));
    EXPECT_EQ(fieldsOf("IKController"), (Names{"ikActive", "rightHandObj", "leftHandObj"}));
    EXPECT_EQ(fieldsOf("RandomizeAnimator"), (Names{"_animator", "_controllers", "animatorStartDelay"}));
    EXPECT_EQ(fieldsOf("Randomizer"), Names{"rndVariants"});
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
