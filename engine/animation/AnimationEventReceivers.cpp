/*
 * Keeps one list of named calls, each tied to a component, and runs those that match a name;
 * entries of destroyed owners are dropped only at the next Register, so Invoke skips them itself.
 */
#include "engine/animation/AnimationEventReceivers.h"

#include <stdexcept>
#include <utility>

namespace engine {

void AnimationEventReceivers::Register(Component& owner, std::string functionName,
                                       std::function<void()> call) {
    if (!call)
        throw std::invalid_argument("animation event '" + functionName + "': the receiver has no call");
    std::erase_if(receivers, [](const Receiver& receiver) { return !receiver.owner; });
    receivers.push_back({Ref<Component>(owner), std::move(functionName), std::move(call)});
}

std::size_t AnimationEventReceivers::Invoke(std::string_view functionName) {
    // Copies, so a receiver may register another without invalidating the walk.
    std::vector<Receiver> matching;
    for (const Receiver& receiver : receivers) {
        if (receiver.owner && receiver.functionName == functionName) matching.push_back(receiver);
    }
    for (const Receiver& receiver : matching) {
        // Tested again because an earlier call may have destroyed this owner; the returned count
        // still includes it.
        if (receiver.owner) receiver.call();
    }
    return matching.size();
}

}  // namespace engine
