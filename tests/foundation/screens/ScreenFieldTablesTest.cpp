#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "foundation/screens/LoadingScreen.h"
#include "foundation/screens/OpenScreenBtn.h"
#include "foundation/screens/ToggleAnimation.h"
#include "foundation/screens/UIDragHandler.h"
#include "foundation/screens/UIElementCameraBlocker.h"
#include "foundation/screens/UIScreensController.h"

namespace Game::UI {
namespace {

std::vector<std::string> FieldNames(const engine::ComponentType& type) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < type.FieldCount(); ++i) names.emplace_back(type.FieldName(i));
    return names;
}

// Content files name these fields, so a derived screen's table must carry the shared ones too.
TEST(ScreenFieldTables, screens_and_their_companions_register_with_their_authored_fields) {
    engine::ComponentRegistry registry;
    const std::vector<std::string> screenFields{"ScreenType", "openTime", "openDelay", "closeTime",
                                                "closeDelay"};
    std::vector<std::string> loadingFields = screenFields;
    loadingFields.push_back("progress");

    EXPECT_EQ(FieldNames(registry.Register<UIScreen>("UIScreen")), screenFields);
    EXPECT_EQ(FieldNames(registry.Register<LoadingScreen>("LoadingScreen")), loadingFields);
    EXPECT_EQ(FieldNames(registry.Register<OpenScreenBtn>("OpenScreenBtn")),
              std::vector<std::string>{"_screen"});
    EXPECT_EQ(registry.Register<UIScreensController>("UIScreensController").FieldCount(), 0u);
    EXPECT_EQ(registry.Register<ToggleAnimation>("ToggleAnimation").FieldCount(), 0u);
    EXPECT_EQ(registry.Register<UIDragHandler>("UIDragHandler").FieldCount(), 0u);
    EXPECT_EQ(registry.Register<UIElementCameraBlocker>("UIElementCameraBlocker").FieldCount(), 0u);
}

}  // namespace
}  // namespace Game::UI
