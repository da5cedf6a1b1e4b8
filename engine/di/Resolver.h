#pragma once

// What a Construct method resolves through: a view of one scope that knows what is being injected, so
// failures and cycles name the chain of requesters.

#include <string>
#include <vector>

#include "engine/di/DiTypes.h"

namespace engine::di {

class Scope;

class Resolver {
public:
    // `target` names what is being injected ("LevelTimer as its interfaces", "Hud on 'Canvas/Hud'");
    // `requester` is the resolver whose request made it, if any.
    Resolver(Scope& scope, std::string target, const Resolver* requester = nullptr);

    // The nearest binding of T; a type nothing binds, or one bound as a list, is an error.
    template <class T>
    T& Resolve() const {
        return *static_cast<T*>(ResolveOne(KeyOf<T>()));
    }
    // Null when nothing binds T.
    template <class T>
    T* TryResolve() const {
        return static_cast<T*>(TryResolveOne(KeyOf<T>()));
    }
    // The nearest binding of T as a list (a single binding gives one entry); a type nothing binds is an
    // error. Destroyed components are left out.
    template <class T>
    std::vector<T*> ResolveAll() const {
        std::vector<T*> typed;
        for (void* each : ResolveList(KeyOf<T>())) typed.push_back(static_cast<T*>(each));
        return typed;
    }

    Scope& GetScope() const { return scope; }
    // "Foo as its interfaces, for Hud on 'Canvas/Hud'": the target, then each requester in turn.
    std::string Requesters() const;

private:
    void* ResolveOne(const TypeKey& key) const;
    void* TryResolveOne(const TypeKey& key) const;
    std::vector<void*> ResolveList(const TypeKey& key) const;

    Scope& scope;
    std::string target;
    const Resolver* requester;
};

}  // namespace engine::di
