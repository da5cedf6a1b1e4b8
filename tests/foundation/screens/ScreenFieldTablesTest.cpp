/*
 * Checks the name and order of the authored fields each listed screen component exposes through
 * the registry. The comparison is between whole vectors, so a missing, extra or reordered field
 * fails it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "foundation/composition/FoundationComponents.h"

namespace Game::UI {
namespace {

std::vector<std::string> FieldNames(const engine::ComponentType& type) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < type.FieldCount(); ++i) names.emplace_back(type.FieldName(i));
    return names;
}

// Content files name these fields, so a derived screen's table must carry the shared ones too. The
// registry is filled the way the game fills it.
TEST(ScreenFieldTables, screens_and_their_companions_register_with_their_authored_fields) {
    engine::ComponentRegistry registry;
    Composition::RegisterFoundationComponents(registry);
    const std::vector<std::string> screenFields{"ScreenType", "openTime", "openDelay", "closeTime",
                                                "closeDelay"};
    // LoadingScreen's own field comes after the five shared ones, which makes six names in that
    // order.
    std::vector<std::string> loadingFields = screenFields;
    loadingFields.push_back("progress");

    const auto fieldsOf = [&](const char* name) {
        const engine::ComponentType* type = registry.Find(name);
        // The placeholder keeps a type the registry can't find apart from one registered with an
        // empty table. Without it the unauthored types below would pass even if they were never
        // registered.
        return type ? FieldNames(*type) : std::vector<std::string>{"<not registered>"};
    };
    EXPECT_EQ(fieldsOf("UIScreen"), screenFields);
    EXPECT_EQ(fieldsOf("LoadingScreen"), loadingFields);
    EXPECT_EQ(fieldsOf("OpenScreenBtn"), std::vector<std::string>{"_screen"});
    for (const char* unauthored :
         {"UIScreensController", "ToggleAnimation", "UIDragHandler", "UIElementCameraBlocker"}) {
        EXPECT_EQ(fieldsOf(unauthored), std::vector<std::string>{}) << unauthored;
    }
}

}  // namespace
}  // namespace Game::UI
