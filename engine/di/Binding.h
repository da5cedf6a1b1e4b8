#pragma once

// One binding statement of a scope, kept in binding order: how its product is made (at most once, with
// a resolver of the scope that holds it) and when (at the scope's build, or on first resolution).

#include <functional>
#include <string>

#include "engine/di/BindingProduct.h"

namespace engine::di {

class Resolver;
class Scope;

class Binding {
public:
    using Make = std::function<BindingProduct(Resolver& resolver)>;
    enum class Shape { Single, List };

    // `madeAtBuild`: component lookups, instances and services with roles are made when the scope is built.
    Binding(std::string description, Shape shape, bool madeAtBuild, Make make);

    // "LevelTimer as its interfaces", "the list of every Unit from the hierarchy", for messages.
    const std::string& Description() const { return description; }
    bool IsList() const { return shape == Shape::List; }
    bool MadeAtBuild() const { return madeAtBuild; }
    void MakeAtBuild() { madeAtBuild = true; }

    bool IsMade() const { return state == State::Made; }
    // Makes the product on first use; asking for it again while it is being made is a dependency cycle.
    const BindingProduct& Get(Scope& owner, const Resolver& requester);
    // Only once made.
    const BindingProduct& Product() const { return product; }
    // Frees what the scope owns through this binding (an owned instance is held by `make` too).
    void Release() {
        product = {};
        make = nullptr;
    }

private:
    enum class State { Unmade, Making, Made };

    std::string description;
    Shape shape;
    bool madeAtBuild;
    Make make;
    State state = State::Unmade;
    BindingProduct product;
};

}  // namespace engine::di
