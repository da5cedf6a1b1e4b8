/*
 * Checks the event that the camera system raises after late update, once the rig has placed the
 * camera. Listeners and a late-update probe write names into one shared journal, whose order then
 * shows who ran when. Further tests cover listeners that are removed or added while the event is
 * running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::CameraFixture;
using ::testing::ElementsAre;

// Notes when late update runs, to place the rig's event after it.
class LateProbe : public Component {
public:
    // Holds only a reference, so the journal must outlive any late update of this component.
    explicit LateProbe(std::vector<std::string>& journal) : Component(Phase::LateUpdate), journal(journal) {}

protected:
    void LateUpdate() override { journal.push_back("late"); }

private:
    std::vector<std::string>& journal;
};

class AfterUpdateEventTest : public CameraFixture {
protected:
    DisposablePtr Listen(const std::string& name) {
        // The name is copied into the listener, because the parameter is gone by the time the
        // event runs.
        return cameras.AddAfterUpdateListener([this, name] { journal.push_back(name); });
    }

    std::vector<std::string> journal;
};

TEST_F(AfterUpdateEventTest, ListenersRunInRegistrationOrderAfterLateUpdate) {
    Object("Probe").AddComponent<LateProbe>(journal);
    const auto arrows = Listen("arrows");
    const auto pointers = Listen("pointers");
    const auto bars = Listen("bars");
    Frames(2);
    EXPECT_THAT(journal,
                ElementsAre("late", "arrows", "pointers", "bars", "late", "arrows", "pointers", "bars"));
}

TEST_F(AfterUpdateEventTest, ListenersSeeTheCameraWhereTheRigPutItThisFrame) {
    Camera& main = MainCamera();
    GameObject& target = Object("Drone", {0, 0, 0});
    VirtualCamera& chase = Virtual(Object("Chase"), 10);
    chase.SetBody(CameraBody::FollowTarget);
    chase.SetFollow(&target.GetTransform());
    std::vector<float> seen;
    const auto listening = cameras.AddAfterUpdateListener([&] {
        // Reads the camera before moving the target, so a move shows up in the next frame: x is 0,
        // then 1, then 2.
        seen.push_back(main.GetTransform().Position().x);
        target.GetTransform().SetPosition(target.GetTransform().Position() + Vector3::right);
    });
    Frames(3);
    EXPECT_THAT(seen, ElementsAre(0.0f, 1.0f, 2.0f));
}

TEST_F(AfterUpdateEventTest, UnregisteringInsideAListenerIsSafe) {
    // Both handles are declared ahead of the listener, which captures them by reference; "later"
    // is filled only after that listener is registered, but before a frame runs.
    DisposablePtr self;
    DisposablePtr later;
    const auto first = Listen("first");
    self = cameras.AddAfterUpdateListener([&] {
        journal.push_back("once");
        self->Dispose();
        // "later" is disposed before its turn in the first frame, so it must not run even then.
        // The second frame leaves just "first" and "last".
        later->Dispose();
    });
    later = Listen("later");
    const auto last = Listen("last");
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("first", "once", "last", "first", "last"));
}

TEST_F(AfterUpdateEventTest, AListenerAddedDuringTheEventRunsFromTheNextOne) {
    DisposablePtr added;
    const auto adder = cameras.AddAfterUpdateListener([&] {
        // Registers on the first event only, when the handle is still empty. That event journals
        // "adder" alone; the next one journals "adder" and then "added".
        if (!added) added = Listen("added");
        journal.push_back("adder");
    });
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("adder", "adder", "added"));
}

}  // namespace
}  // namespace engine
