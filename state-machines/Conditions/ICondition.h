#pragma once

#include <memory>

namespace Brisko::Conditions {

// A boolean guard of a state-machine transition. Conditions are shared: many transitions may hold one.
class ICondition {
public:
    virtual ~ICondition() = default;

    virtual bool IsTrue() const = 0;
};

using ConditionPtr = std::shared_ptr<ICondition>;

}  // namespace Brisko::Conditions
