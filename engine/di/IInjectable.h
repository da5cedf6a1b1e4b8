#pragma once

// A component that needs services: the container calls Construct on it from the scope in force where
// the component sits, before its Awake (scene load, instantiation through a scope).

namespace engine::di {

class Resolver;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Construct(Resolver& resolver) = 0;
};

}  // namespace engine::di
