#pragma once

// The scopes of one world in creation order, so parents come before their children; the container
// system ticks them from it every frame.

#include <vector>

namespace engine::di {

class Scope;

class ScopeList {
public:
    void Add(Scope& scope) { scopes.push_back(&scope); }
    void Remove(Scope& scope);
    // Ticks every scope listed when the call began; one made meanwhile starts next frame, one removed
    // meanwhile is skipped.
    void TickAll();

private:
    std::vector<Scope*> scopes;
    bool ticking = false;
};

}  // namespace engine::di
