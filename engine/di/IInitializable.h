#pragma once

// The initialise role of a service the container owns: called once, in binding order, after its scope
// has been built and every injection of the scope is done.

namespace engine::di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine::di
