/*
 * Calls the held function and hashes it by address, so copies, which share one function object,
 * hash alike.
 */
#include "state-machines/Conditions/DebugAction.h"

namespace Brisko::Conditions {

void DebugAction::operator()(const std::string& name, bool result) const {
    if (!_function) {
        throw std::bad_function_call();
    }
    (*_function)(name, result);
}

std::uint32_t DebugAction::Hash() const noexcept {
    // Unequal actions may collide in 32 bits, so a match needs operator== too.
    return static_cast<std::uint32_t>(std::hash<const void*>{}(_function.get()));
}

}  // namespace Brisko::Conditions
