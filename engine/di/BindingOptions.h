#pragma once

// The options of the binding an installer has just made.

#include "engine/di/Binding.h"

namespace engine::di {

class BindingOptions {
public:
    explicit BindingOptions(Binding& binding) : binding(binding) {}

    // Made when the scope is built, even if nothing asks for it (component lookups always are).
    BindingOptions& ResolvedAtStartUp() {
        binding.MakeAtBuild();
        return *this;
    }

private:
    Binding& binding;
};

}  // namespace engine::di
