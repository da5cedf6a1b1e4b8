/*
 * Removes scopes from the list and ticks them; the ticking flag the two methods share lets a
 * scope's Tick add or remove scopes without shifting the positions still to be visited.
 */
#include "engine/di/ScopeList.h"

#include <algorithm>
#include <cstddef>

#include "engine/di/Scope.h"

namespace engine::di {

void ScopeList::Remove(Scope& scope) {
    const auto entry = std::find(scopes.begin(), scopes.end(), &scope);
    if (entry == scopes.end()) return;
    // While ticking, the positions must stay put; the gap is closed after the pass.
    if (ticking) {
        *entry = nullptr;
    } else {
        scopes.erase(entry);
    }
}

void ScopeList::TickAll() {
    struct Pass {
        ScopeList& list;
        explicit Pass(ScopeList& list) : list(list) { list.ticking = true; }
        // Runs even when a Tick throws, so the flag is reset.
        ~Pass() {
            list.ticking = false;
            std::erase(list.scopes, nullptr);
        }
    };
    const Pass pass(*this);
    const std::size_t count = scopes.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (scopes[i]) scopes[i]->Tick();
    }
}

}  // namespace engine::di
