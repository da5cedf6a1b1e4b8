#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "state-machines/Conditions/Internal/CallableTraits.h"

namespace Brisko::Conditions {

// The reporting action of a debugging condition: called with the condition's name and its result.
// Its identity is its construction: copies are equal, two actions made from the same lambda are not.
class DebugAction {
public:
    using Function = std::function<void(const std::string& name, bool result)>;

    DebugAction() = default;
    DebugAction(std::nullptr_t) {}  // implicit, so an absent action reads as nullptr

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, DebugAction> &&
             std::is_invocable_v<F&, const std::string&, bool>)
        DebugAction(F&& callable) {  // implicit, so callers pass lambdas directly
        if (!Internal::IsEmptyCallable(callable)) {
            _function = std::make_shared<const Function>(std::forward<F>(callable));
        }
    }

    explicit operator bool() const noexcept { return _function != nullptr; }

    // Throws std::bad_function_call when absent.
    void operator()(const std::string& name, bool result) const;

    std::uint32_t Hash() const noexcept;

    friend bool operator==(const DebugAction& left, const DebugAction& right) noexcept = default;

private:
    std::shared_ptr<const Function> _function;
};

}  // namespace Brisko::Conditions
