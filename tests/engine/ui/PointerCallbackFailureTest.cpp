/*
 * Checks that an exception thrown by one pointer handler is caught and logged, and does not stop
 * event delivery. The throwing component shares its object with a recorder, and a second button is
 * tapped afterwards, so the journal shows both the rest of that click and later input arriving.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/CallbackOwner.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// Fails its click once; notes who the current callback owner was.
class FailingClick final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override {
        // Read before the throw, as this is the one point where the handler is known to be
        // running.
        owner = CurrentCallbackOwner();
        throw std::runtime_error("boom");
    }

    Object* owner = nullptr;
};

TEST_F(UIFixture, a_failing_pointer_handler_is_logged_and_the_other_handlers_and_the_frame_go_on) {
    GameObject& button = Panel("Button", {0, 0, 200, 200});
    auto& failing = button.AddComponent<FailingClick>();
    button.AddComponent<PressRecorder>(journal);
    GameObject& other = Panel("Other", {500, 500, 100, 100});
    other.AddComponent<PressRecorder>(journal);
    // Has to exist before the taps to catch the line they log.
    LogCapture log;
    Tap({100, 100});
    Tap({550, 550});
    EXPECT_THAT(journal, ::testing::ElementsAre("Button.Down", "Button.Up", "Button.Click", "Other.Down",
                                                "Other.Up", "Other.Click"));
    EXPECT_EQ(failing.owner, &failing);
    // Exactly one line is expected, and it contains the class name with its namespaces, so
    // renaming or moving FailingClick changes this text.
    EXPECT_THAT(log.Lines(),
                ::testing::ElementsAre("engine::testing::(anonymous namespace)::FailingClick.pointer event "
                                       "failed on 'Canvas/Button': boom"));
}

}  // namespace
}  // namespace engine::testing
