#pragma once

// The per-frame role of a service the container owns: called every frame, in binding order, from the
// world's container-tick step, while its scope lives.

namespace engine::di {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine::di
