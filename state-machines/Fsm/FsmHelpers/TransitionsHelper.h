#pragma once

#include <memory>
#include <string>

#include "state-machines/Conditions/ICondition.h"
#include "state-machines/Conditions/Predicate.h"

namespace Brisko::Fsm {
class State;
class StateHierarchical;
class Transition;
}  // namespace Brisko::Fsm

namespace Brisko::Fsm::FsmHelpers {

class StatesCollection;

// The fluent builder of one level's transitions: From(source).To(target).Set(condition). Name lookups search
// this level only. Every operation that completes a declaration, lookup or removal clears the chosen pair.
class TransitionsHelper {
public:
    explicit TransitionsHelper(FsmHelpers::StatesCollection& statesCollection);

    TransitionsHelper(const TransitionsHelper&) = delete;
    TransitionsHelper& operator=(const TransitionsHelper&) = delete;

    FsmHelpers::StatesCollection& StatesCollection() const noexcept { return *_statesCollection; }

    TransitionsHelper& From(std::shared_ptr<State> state);
    TransitionsHelper& From(const std::string& idStateSimple);
    template <class T>
    TransitionsHelper& From(const std::string& idState);
    TransitionsHelper& FromStateHierarchical(const std::string& idState);
    // The composite state that owns this level, so it can be given transitions from inside; none at the root.
    TransitionsHelper& FromThis();

    TransitionsHelper& To(std::shared_ptr<State> state);
    TransitionsHelper& To(const std::string& idStateSimple);
    template <class T>
    TransitionsHelper& To(const std::string& idState);
    TransitionsHelper& ToStateHierarchical(const std::string& idState);

    // Appends a transition to the source's list. Throws ArgumentNullError("target") without a target,
    // ArgumentNullError("condition") without a condition, and InvalidOperationError without a source; after
    // an error the chosen pair is kept.
    TransitionsHelper& Set(Conditions::ConditionPtr condition);
    // Through Condition::Get, so equal predicates share one condition object.
    TransitionsHelper& Set(const Conditions::Predicate& condition);

    // Whether the source on this level has a transition to the target.
    bool IsExist();
    std::shared_ptr<Transition> Get();
    // Removes the first transition from the source to the target; nothing when there is none.
    void Remove();

private:
    void Reset() noexcept;
    std::shared_ptr<Transition> Find() const;

    FsmHelpers::StatesCollection* _statesCollection;
    std::shared_ptr<State> _from;
    std::shared_ptr<State> _to;
};

}  // namespace Brisko::Fsm::FsmHelpers

// The template members need the complete collection, which includes this header in turn.
#include "state-machines/Fsm/FsmHelpers/StatesCollection.h"
