#pragma once

// Every registered component, kept in one list per concrete class, so "every component that is a T"
// visits only the lists of classes that are a T. Whether a class is a T is learnt once from one of its
// components (a dynamic_cast) and remembered per queried type.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class ComponentTypeIndex {
public:
    using Probe = bool (*)(Component&);

    void Add(Component& component, std::type_index concreteType);
    void Remove(Component& component);

    // Appends, in no particular order, every member that passes probe (a dynamic_cast to the query type).
    void Collect(std::type_index query, Probe probe, std::vector<Component*>& found) const;

    std::size_t Count() const { return count; }

private:
    struct TypeList {
        std::type_index type;
        std::vector<Component*> members;
    };
    enum class Verdict : std::uint8_t { Unknown, Matches, DoesNotMatch };

    std::vector<TypeList> lists;
    std::unordered_map<std::type_index, std::uint32_t> listOfType;
    mutable std::unordered_map<std::type_index, std::vector<Verdict>> verdictsOfQuery;
    std::size_t count = 0;
};

}  // namespace engine
