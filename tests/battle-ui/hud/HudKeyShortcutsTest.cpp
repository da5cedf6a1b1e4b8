/*
 * Drives the key shortcuts of a small HUD and checks which buttons they click. The fixture builds
 * an application scope holding the input, instantiates a template with two buttons bound to keys,
 * and lets both buttons write to one journal. Key queues a key press on the input feed and steps
 * the world, so the click, if there is one, is in the journal when Key returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle-ui/hud/HudKeyShortcuts.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace Game::UI {
namespace {

class InputInstaller final : public engine::di::IInstaller {
public:
    explicit InputInstaller(engine::Input& input) : input(input) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { builder.BindInstance(input); }

private:
    engine::Input& input;
};

// Two buttons under one screen's canvas group, each bound to a key.
class KeyShortcuts : public engine::testing::UIFixture {
protected:
    KeyShortcuts() {
        injectors.Add<HudKeyShortcuts>();
        // The injectors, the scope and its build come before Instantiate, because HudKeyShortcuts
        // is added while the template is being built.
        world.GetServices().Provide(injectors);
        application.Install(installer);
        application.Build();
        const engine::ObjectTemplate hudTemplate("HUD", [this](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            group = &root.AddComponent<engine::CanvasGroup>();
            zoom = &Panel(root, "Zoom", {0, 0, 100, 100}).AddComponent<engine::Button>();
            night = &Panel(root, "Night", {200, 0, 100, 100}).AddComponent<engine::Button>();
            auto& shortcuts = root.AddComponent<HudKeyShortcuts>();
            // The bindings dereference the two button pointers, so both buttons must have been
            // created above.
            shortcuts.shortcuts = {{"Z", *zoom}, {"N", *night}};
        });
        application.Instantiate(hudTemplate, canvasObject.GetTransform());
        zoom->OnClick().AddListener(canvasObject, [this] { journal.push_back("Zoom"); });
        night->OnClick().AddListener(canvasObject, [this] { journal.push_back("Night"); });
        world.Step();
    }

    void Key(const char* key) {
        // The lambda copies the pointer and not the text, so key must outlive the queued call, as
        // a string literal does.
        fingers.Queue([key](engine::InputFeed& feed) { feed.KeyDown(key); });
        world.Step();
    }

    engine::di::ComponentInjectors injectors;
    InputInstaller installer{input};
    engine::di::Scope application{"application", world.GetServices(), nullptr};
    engine::CanvasGroup* group = nullptr;
    engine::Button* zoom = nullptr;
    engine::Button* night = nullptr;
};

TEST_F(KeyShortcuts, a_key_presses_its_button_once_per_key_press) {
    Key("Z");
    Key("N");
    // An extra frame without a new event: Z and N were not released, so a click per frame held
    // would add entries here.
    world.Step();
    Key("X");

    EXPECT_EQ(journal, (engine::testing::Journal{"Zoom", "Night"}));
}

TEST_F(KeyShortcuts, a_key_does_nothing_while_its_screen_is_shut_or_its_button_hidden_or_off) {
    group->SetInteractable(false);
    Key("Z");
    // The group is opened again so that the Night press below meets just its inactive object.
    group->SetInteractable(true);
    night->GetGameObject().SetActive(false);
    Key("N");
    zoom->SetInteractable(false);
    Key("Z");

    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Game::UI
