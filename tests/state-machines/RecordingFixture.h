#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state-machines/Conditions/Condition.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/StateSimple.h"

namespace BriskoTests {

// Records every enter, update and exit of its states, every condition evaluation and every state change into
// one log, so a test can compare the exact order of one machine's steps.
class RecordingFixture : public ::testing::Test {
protected:
    using StatePtr = std::shared_ptr<Brisko::Fsm::State>;

    RecordingFixture() {
        fsm.OnStateChange().Add([this](Brisko::Fsm::State* previous, Brisko::Fsm::State* current) {
            const std::string now = fsm.StateCurrent() != nullptr ? fsm.StateCurrent()->ToString() : "none";
            log.push_back("change " + Text(previous) + ">" + Text(current) + " (current " + now + ")");
        });
    }

    static std::string Text(const Brisko::Fsm::State* state) {
        return state != nullptr ? state->ToString() : "none";
    }

    // A simple state whose three actions write "enter X", "update X" and "exit X".
    std::shared_ptr<Brisko::Fsm::StateSimple> Recording(const std::string& name) {
        return Brisko::Fsm::State::Simple(
            name, [this, name] { log.push_back("enter " + name); },
            [this, name] { log.push_back("update " + name); },
            [this, name] { log.push_back("exit " + name); });
    }

    std::shared_ptr<Brisko::Fsm::StateSimple> AddRecording(const std::string& name, bool isStart = false) {
        auto state = Recording(name);
        fsm.StatesCollection().Add(state, isStart);
        return state;
    }

    // A condition that writes "check NAME" and answers in turn; the last answer repeats.
    Brisko::Conditions::ConditionPtr Answers(const std::string& name, std::vector<bool> answers) {
        auto remaining = std::make_shared<std::vector<bool>>(std::move(answers));
        auto position = std::make_shared<std::size_t>(0);
        return Brisko::Conditions::Condition::Get([this, name, remaining, position] {
            log.push_back("check " + name);
            const bool answer = (*remaining)[std::min(*position, remaining->size() - 1)];
            ++*position;
            return answer;
        });
    }

    void Connect(const StatePtr& from, const StatePtr& to,
                 const Brisko::Conditions::ConditionPtr& condition) {
        fsm.StatesCollection().Transitions().From(from).To(to).Set(condition);
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Brisko::Fsm::FSM fsm;
};

}  // namespace BriskoTests
