/*
 * Presses, slides and lifts a finger over a panel and checks the components that react to it. The
 * drag handler keeps a held flag, while the element camera blocker reports to a shared
 * ICameraBlocker. They differ when a held finger leaves and comes back: the handler stays clear
 * until a new press, but the blocker blocks again. The blocker component also needs injection, so
 * its tests cover creation through a scope and creation without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/screens/UICameraBlocker.h"
#include "foundation/screens/UIDragHandler.h"
#include "foundation/screens/UIElementCameraBlocker.h"
#include "tests/engine/ui/UIFixture.h"

namespace Game::UI {
namespace {

// A fire area at the bottom-left of the screen, driven by a real finger through the event system.
class PointerCompanions : public engine::testing::UIFixture {
protected:
    // The panel spans 200 by 200 from the corner, so (100, 100) hits it and (600, 600) misses it.
    engine::GameObject& area = Panel("FireArea", {0, 0, 200, 200});
    const engine::Vector2 inside{100, 100};
    const engine::Vector2 outside{600, 600};
};

TEST_F(PointerCompanions, drag_handler_is_down_while_held_on_the_element) {
    auto& handler = area.AddComponent<UIDragHandler>();

    Down(inside);
    EXPECT_TRUE(handler.isDown);
    MoveTo({150, 150});
    EXPECT_TRUE(handler.isDown);
    Up();
    EXPECT_FALSE(handler.isDown);
}

// Sliding off ends the hold for good: coming back with the same finger is not a new press.
TEST_F(PointerCompanions, drag_handler_clears_when_the_held_finger_slides_off_and_stays_clear) {
    auto& handler = area.AddComponent<UIDragHandler>();
    Down(inside);

    MoveTo(outside);
    EXPECT_FALSE(handler.isDown);
    MoveTo(inside);
    EXPECT_FALSE(handler.isDown);
}

// The finger is never lifted, so disabling alone has to clear the flag; otherwise it would stay
// set with the component off.
TEST_F(PointerCompanions, drag_handler_clears_when_disabled_while_held) {
    auto& handler = area.AddComponent<UIDragHandler>();
    Down(inside);

    handler.SetEnabled(false);

    EXPECT_FALSE(handler.isDown);
}

// Binds the one camera blocker of the application.
class BlockerInstaller final : public engine::di::IInstaller {
public:
    // Keeps a reference, so the blocker must outlive the installer.
    explicit BlockerInstaller(UICameraBlocker& blocker) : blocker(blocker) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override {
        // Bound under the interface, which is the type the component asks for, and as an existing
        // instance, so the test can read the very object that the component changes.
        builder.BindInstance<ICameraBlocker>(blocker);
    }

private:
    UICameraBlocker& blocker;
};

// The blocker is injected through a scope, as the screens' content places it.
TEST_F(PointerCompanions, element_camera_blocker_blocks_while_the_pointer_is_over_it) {
    UICameraBlocker blocker;
    engine::di::ComponentInjectors injectors;
    injectors.Add<UIElementCameraBlocker>();
    // The injectors go into the world's services before the scope is made from them; the scope is
    // then installed, built and only afterwards used to instantiate.
    world.GetServices().Provide(injectors);
    BlockerInstaller installer(blocker);
    engine::di::Scope application("application", world.GetServices(), nullptr);
    application.Install(installer);
    application.Build();
    // An element over the whole fire area, so the pointer reaches it first.
    const engine::ObjectTemplate blockerTemplate("Blocker", [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        // Anchors from zero to one with no size delta stretch the rect to its parent, here the
        // full 200 by 200.
        rect.SetAnchors(engine::Vector2::zero, engine::Vector2::one);
        rect.SetSizeDelta(engine::Vector2::zero);
        root.AddComponent<engine::Image>();
        root.AddComponent<UIElementCameraBlocker>();
    });
    application.Instantiate(blockerTemplate, area.GetTransform());

    Down(inside);
    EXPECT_TRUE(blocker.IsBlocked());
    MoveTo(outside);
    EXPECT_FALSE(blocker.IsBlocked());
    MoveTo(inside);
    EXPECT_TRUE(blocker.IsBlocked());
    // The finger is still inside when it lifts, so the release alone must end the block.
    Up();
    EXPECT_FALSE(blocker.IsBlocked());
}

TEST_F(PointerCompanions, element_camera_blocker_added_from_code_fails_naming_its_blocker) {
    const engine::LogCapture log;
    // AddComponent does not go through a scope, so nothing supplies the blocker. The error must
    // come from the call itself and name both the object's path and the missing interface.
    EXPECT_THAT([&] { area.AddComponent<UIElementCameraBlocker>(); },
                ::testing::ThrowsMessage<std::logic_error>(
                    ::testing::AllOf(::testing::HasSubstr("UIElementCameraBlocker on 'Canvas/FireArea'"),
                                     ::testing::HasSubstr("needs Game::UI::ICameraBlocker"))));
}

}  // namespace
}  // namespace Game::UI
