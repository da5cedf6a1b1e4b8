/*
 * Drives a debug panel through a real offscreen viewer with a scripted key press, then checks
 * separately which panel keys the overlay accepts. One counter, raised by the panel's row
 * callback, links the two halves of the viewer test: it shows when the panel asked for data, while
 * the pixels show whether it was drawn.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.h"
#include "engine/render/DebugPanelOverlay.h"
#include "engine/render/KeyMap.h"
#include "tests/engine/render/RenderedSceneFixture.h"

namespace engine::testing {
namespace {

using DebugPanelTest = RenderedSceneFixture;

// Copies the default bindings and appends one, so the viewer's own keys stay bound beside the new
// one.
KeyMap WithKey(const std::string& key) {
    std::vector<KeyBinding> bindings = KeyMap::Default().Bindings();
    bindings.push_back({key, "Show or hide the machines", ""});
    return KeyMap(bindings);
}

// The callback keeps a reference to the counter, so the caller's variable must outlive the panel.
DebugPanel Machines(int& asked) {
    return {"F2", "Machines", {"owner", "state"}, [&asked] {
                ++asked;
                return std::vector<std::vector<std::string>>{{"'Turret'", "State: Waiting"}};
            }};
}

TEST_F(DebugPanelTest, ItsKeyShowsThePanelWhichAsksForItsRowsOnlyWhileShown) {
    input.AddSource(ScriptedInputSource::FromText(R"({"frame": 3, "key": "F2"})"));
    int asked = 0;
    ASSERT_NO_FATAL_FAILURE(Open(width, height, [&](ViewerOptions& options) {
        options.keyMap = WithKey("F2");
        options.debugPanels.push_back(Machines(asked));
    }));
    // The press is scripted for frame 3, so these two frames run before it and the next two
    // include it.
    const PixelImage hidden = Render(2);
    EXPECT_FALSE(viewer->DebugPanelVisible(0));
    EXPECT_EQ(asked, 0);

    const PixelImage shown = Render(2);
    EXPECT_TRUE(viewer->DebugPanelVisible(0));
    // A count of two or more shows that the rows are fetched again while the panel is visible, not
    // kept from the first request.
    EXPECT_GE(asked, 2);
    EXPECT_NE(shown.rgba, hidden.rgba) << "the panel's window is drawn";
}

TEST(DebugPanelOverlayTest, APanelTheHelpWouldNotListIsRefused) {
    int asked = 0;
    // Turns the constructor's outcome into text, so that one comparison covers both whether it
    // threw and the exact message.
    const auto refused = [&](const std::string& key, const KeyMap& keyMap) {
        DebugPanel panel = Machines(asked);
        panel.key = key;
        try {
            DebugPanelOverlay overlay({panel}, keyMap);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(refused("F2", KeyMap::Default()),
              "debug panel 'Machines': its key 'F2' is not in the key map, so the help would not list it");
    EXPECT_EQ(refused(std::string(KeyMap::helpKey), KeyMap::Default()),
              "debug panel 'Machines': the key F1 belongs to the viewer");
    EXPECT_EQ(refused("F2", WithKey("F2")), "accepted");
}

}  // namespace
}  // namespace engine::testing
