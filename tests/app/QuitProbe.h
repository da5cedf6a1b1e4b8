#pragma once

// A start-scene component that saves, when it is disabled at quit, the frame the world had reached and
// how many runs have quit so far; it can raise a signal at a chosen frame, as a user's kill would.

#include <csignal>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"
#include "engine/platform/IKeyValueStore.h"

namespace dronegame::testing {

class QuitProbe final : public engine::Component {
public:
    static constexpr const char* lastFrameKey = "ProbeLastFrame";
    static constexpr const char* quitsKey = "ProbeQuits";

    QuitProbe() : Component(engine::Phase::Update) {}

    static void DescribeFields(engine::FieldTable<QuitProbe>& t) {
        t.Field("signalAtFrame", &QuitProbe::signalAtFrame).Field("signal", &QuitProbe::signal);
    }

protected:
    void Update() override {
        if (GetServices().GetTime().FrameCount() == static_cast<unsigned>(signalAtFrame)) std::raise(signal);
    }

    void OnDisable() override {
        engine::IKeyValueStore& store = GetServices().Require<engine::IKeyValueStore>();
        store.SetString(lastFrameKey, std::to_string(GetServices().GetTime().FrameCount()));
        const std::string quits = store.GetString(quitsKey);
        store.SetString(quitsKey, std::to_string((quits.empty() ? 0 : std::stoi(quits)) + 1));
    }

private:
    // 0: never.
    int signalAtFrame = 0;
    int signal = SIGTERM;
};

}  // namespace dronegame::testing
