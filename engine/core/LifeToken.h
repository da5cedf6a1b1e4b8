#pragma once

namespace engine {

// Shared by an object or component and every Ref to it; the target clears it when it is destroyed,
// so handles learn of the death without touching freed memory.
struct LifeToken {
    bool alive = true;
};

}  // namespace engine
