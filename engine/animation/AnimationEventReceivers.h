#pragma once

// The methods components offered an animator for its animation events, by function name. A receiver
// lives as long as the component that registered it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationEventReceivers {
public:
    void Register(Component& owner, std::string functionName, std::function<void()> call);
    // Calls every live receiver of the name, in registration order; returns how many there were.
    std::size_t Invoke(std::string_view functionName);

private:
    struct Receiver {
        Ref<Component> owner;
        std::string functionName;
        std::function<void()> call;
    };

    std::vector<Receiver> receivers;
};

}  // namespace engine
