/*
 * Every request goes to the scope together with this resolver, so that an error raised deep in a
 * resolution can name who asked. The chain is a linked list of plain pointers, so each requester
 * has to outlive the resolvers that point at it.
 */
#include "engine/di/Resolver.h"

#include <utility>

#include "engine/di/Scope.h"

namespace engine::di {

Resolver::Resolver(Scope& scope, std::string target, const Resolver* requester)
    : scope(scope), target(std::move(target)), requester(requester) {}

std::string Resolver::Requesters() const {
    std::string chain;
    for (const Resolver* next = this; next; next = next->requester) {
        // Direct calls on a scope use an empty target, which is skipped: "A", "", "B" gives "A,
        // for B".
        if (next->target.empty()) continue;
        chain += chain.empty() ? next->target : ", for " + next->target;
    }
    return chain;
}

void* Resolver::ResolveOne(const TypeKey& key) const {
    return scope.ResolveOne(key, *this);
}

void* Resolver::TryResolveOne(const TypeKey& key) const {
    return scope.TryResolveOne(key, *this);
}

std::vector<void*> Resolver::ResolveList(const TypeKey& key) const {
    return scope.ResolveList(key, *this);
}

}  // namespace engine::di
