/*
 * Turns life-cycle calls into strings that tests can compare: each override hands its name to
 * Record, which extends the journal and then calls the reaction, if one is set. Recorders that
 * share a journal show the order of callbacks across objects.
 */
#pragma once

// A component that writes "label.Callback" into a shared journal for every life-cycle callback, and
// can react to one (to destroy or deactivate something mid-callback).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    static constexpr Phase allPhases = Phase::FixedUpdate | Phase::Update | Phase::LateUpdate;
    using Reaction = std::function<void(const std::string& callback)>;

    Recorder(Journal& journal, std::string label, Phase phases = allPhases)
        : Component(phases), journal(journal), label(std::move(label)) {}

    // May stay empty. A test sets it after adding the component, so it misses callbacks that ran
    // during the add.
    Reaction react;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(True)" : "Pause(False)"); }
    void OnApplicationQuit() override { Record("OnApplicationQuit"); }

private:
    void Record(const std::string& callback) {
        // Written before the reaction runs, so callbacks set off by the reaction come after the
        // one that caused them.
        journal.push_back(label + "." + callback);
        if (react) react(callback);
    }

    // Held by reference, so the journal must outlive the component.
    Journal& journal;
    std::string label;
};

}  // namespace engine::testing
