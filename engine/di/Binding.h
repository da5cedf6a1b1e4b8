#pragma once

// One binding statement of a scope, kept in binding order: how its product is made (at most once, with
// a resolver of the scope that holds it) and when (at the scope's build, or on first resolution).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/BindingProduct.h"
#include "engine/di/DiTypes.h"

namespace engine::di {

class Resolver;
class Scope;

class Binding {
public:
    using Make = std::function<BindingProduct(Resolver& resolver)>;
    enum class Shape { Single, List };

    // Who made it and what it binds, for listings; none of it changes how the binding resolves.
    struct Origin {
        std::string installer;
        std::string boundClass;
        BindingKind kind = BindingKind::Instance;
    };

    // `madeAtBuild`: component lookups, instances and services with roles are made when the scope is built.
    Binding(std::string description, Shape shape, bool madeAtBuild, Make make, Origin origin);

    // "LevelTimer as its interfaces", "the list of every Unit from the hierarchy", for messages.
    const std::string& Description() const { return description; }
    bool IsList() const { return shape == Shape::List; }
    bool MadeAtBuild() const { return madeAtBuild; }
    void MakeAtBuild() {
        madeAtBuild = true;
        startUpAsked = true;
    }
    // Records a type it is bound under, in binding order.
    void AddBoundType(std::string type) { boundTypes.push_back(std::move(type)); }
    BindingSummary Summary() const;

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
    Origin origin;
    std::vector<std::string> boundTypes;
    bool startUpAsked = false;
    State state = State::Unmade;
    BindingProduct product;
};

}  // namespace engine::di
