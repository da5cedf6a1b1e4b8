/*
 * Makes a binding's product at most once and describes the binding for listings. The first Get
 * runs the make function with a resolver of the owning scope; later calls return the stored
 * product. The state tells a finished product from one still being made.
 */
#include "engine/di/Binding.h"

#include <utility>

#include "engine/di/DiTypes.h"
#include "engine/di/Resolver.h"
#include "engine/di/Scope.h"

namespace engine::di {

Binding::Binding(std::string description, Shape shape, bool madeAtBuild, Make make, Origin origin)
    : description(std::move(description)),
      shape(shape),
      madeAtBuild(madeAtBuild),
      make(std::move(make)),
      origin(std::move(origin)) {}

BindingSummary Binding::Summary() const {
    BindingSummary summary;
    summary.installer = origin.installer;
    summary.boundClass = origin.boundClass;
    summary.boundTypes = boundTypes;
    summary.kind = origin.kind;
    summary.list = IsList();
    summary.resolvedAtStartUp = startUpAsked;
    // Roles are read from the product, so until it is made these three flags stay false.
    if (IsMade()) {
        summary.initializes = product.initializable != nullptr;
        summary.ticks = product.tickable != nullptr;
        summary.disposes = product.disposable != nullptr;
    }
    summary.description = description;
    return summary;
}

const BindingProduct& Binding::Get(Scope& owner, const Resolver& requester) {
    if (state == State::Made) return product;
    // Reached when making A needs B and B needs A again; without this check the recursion would
    // not end.
    if (state == State::Making) {
        throw ContainerError(owner.Name() + ": dependency cycle: " + description +
                             " is needed while it is made (" + requester.Requesters() + ")");
    }
    state = State::Making;
    try {
        Resolver own(owner, description, &requester);
        product = make(own);
    } catch (...) {
        // Back to Unmade, so the next Get tries again instead of reporting a cycle that is not
        // there.
        state = State::Unmade;
        throw;
    }
    state = State::Made;
    return product;
}

}  // namespace engine::di
