#pragma once

// The dispose role of a service the container owns: called once when its scope is torn down, in reverse
// binding order.

namespace engine::di {

class IDisposableService {
public:
    virtual ~IDisposableService() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine::di
