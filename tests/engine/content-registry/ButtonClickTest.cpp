/*
 * Checks button listeners that are set in a content file. The panel template names a component, a
 * method and an argument; a click finds the method by its registered name and calls it, and the
 * component notes the argument in a list owned by the test. A listener added from code writes to
 * the same list, so one comparison shows both who was called and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITypes.h"
#include "tests/engine/content-registry/AssetLibraryFixture.h"

namespace engine::testing {
namespace {

class ClickCounter : public Component {
public:
    // Null until the test sets it, as content cannot supply it; calls before that are dropped.
    std::vector<std::string>* heard = nullptr;
    void Count(const std::string& what) {
        if (heard != nullptr) heard->push_back(what);
    }
    static void DescribeFields(FieldTable<ClickCounter>& t) { t.Method("Count", &ClickCounter::Count); }
};

// The ids the panel file gives.
class PanelIds : public IReferenceIds {
public:
    // Gives an id to the object named Shop alone, so the writer can refer to it as the panel file
    // does.
    std::string IdOf(const Object& target) const override {
        const auto* object = dynamic_cast<const GameObject*>(&target);
        return object != nullptr && object->Name() == "Shop" ? "shop" : "";
    }
};

class ButtonClickTest : public AssetLibraryFixture {
protected:
    ButtonClickTest() {
        // Has to come before the load, since the panel file names this component type.
        components.Register<ClickCounter>("ClickCounter");
        // This local hides the fixture's content root of the same name for the rest of the
        // constructor.
        GameObject& root = world.GetSceneManager().StartScene().CreateRoot("Canvas");
        panel = &Instantiate(*templates.Load("templates/panel.json"), root.GetTransform());
        button = panel->GetComponent<Button>();
        panel->GetTransform().Find("Shop")->GetGameObject().GetComponent<ClickCounter>()->heard = &heard;
        // The handle is declared after the list, so it is destroyed first.
        code = button->OnClick().AddListener([this] { heard.push_back("code"); });
    }

    GameObject* panel = nullptr;
    Button* button = nullptr;
    std::vector<std::string> heard;
    DisposablePtr code;
};

TEST_F(ButtonClickTest, AClickCallsTheListenersSetInContentThenThoseCodeAdded) {
    button->OnPointerClick(PointerEventData{});
    EXPECT_THAT(heard, ::testing::ElementsAre("opened", "again", "code"));

    heard.clear();
    button->SetInteractable(false);
    button->OnPointerClick(PointerEventData{});
    EXPECT_THAT(heard, ::testing::IsEmpty()) << "a button that is not interactable ignores the pointer";
    // Press() does not ask whether the button is interactable; just the pointer path does.
    button->Press();
    EXPECT_THAT(heard, ::testing::ElementsAre("opened", "again", "code"));
}

TEST_F(ButtonClickTest, AListenerWhoseObjectWasDestroyedIsSkipped) {
    Destroy(panel->GetTransform().Find("Shop")->GetGameObject());
    // The step lets the destruction take effect before the click.
    world.Step(1);
    button->OnPointerClick(PointerEventData{});
    EXPECT_THAT(heard, ::testing::ElementsAre("code"));
}

TEST_F(ButtonClickTest, TheClicksListenersAreWrittenBackAsAuthored) {
    nlohmann::ordered_json written;
    ComponentFieldAccess access(*components.Find("Button"), *button);
    PanelIds ids;
    JsonFieldWriter(world.GetServices().GetLayers(), ids).WriteFields(access, written);
    // The listener added from code is on the same event but must not appear, as it has no form in
    // content.
    EXPECT_EQ(written["onClick"], nlohmann::ordered_json::parse(R"([
        {"object": {"ref": "shop"}, "component": "ClickCounter", "method": "Count", "argument": "opened"},
        {"object": {"ref": "shop"}, "component": "ClickCounter", "method": "Count", "argument": "again"}])"));
}

}  // namespace
}  // namespace engine::testing
