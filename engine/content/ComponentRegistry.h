#pragma once

// The component types scene and template files may name, each registered once by name. Its fields are
// the ones the class describes beside itself (static DescribeFields; none without one), and a class with
// a Construct is captured for injection, so the container can inject what content builds.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/ComponentTypeOf.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/fields/FieldTable.h"

namespace engine {

class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // A name or a class registered twice throws std::logic_error.
    template <class T>
    const ComponentType& Register(std::string name) {
        return Register<T>(std::move(name), [](FieldTable<T>&) {});
    }
    // The class's own fields, then `moreFields`: those that cannot be described beside the class, such as
    // asset fields resolved by a library of a higher floor. A name described twice throws std::logic_error.
    template <class T, class Describe>
    requires std::invocable < Describe&, FieldTable<T>
    & > const ComponentType& Register(std::string name, Describe moreFields) {
        static_assert(
            SelfDescribedRecord<T> || !requires { &T::DescribeFields; },
            "Register: the class inherits DescribeFields but describes none of its own; give it "
            "one that starts with table.Inherit<Base>()");
        FieldTable<T> fields;
        if constexpr (SelfDescribedRecord<T>) T::DescribeFields(fields);
        moreFields(fields);
        const ComponentType& added =
            Add(std::make_unique<ComponentTypeOf<T>>(std::move(name), std::move(fields)));
        if constexpr (di::Injectable<T>) injectors.Add<T>();
        return added;
    }

    // Null when no type has the name.
    const ComponentType* Find(std::string_view name) const;
    // The registered type of exactly this class; null when it has none.
    const ComponentType* FindFor(const Component& component) const;
    // In registration order.
    std::vector<std::string_view> Names() const;
    // The injections of the registered classes; the world's services provide them to the container.
    di::ComponentInjectors& Injectors() { return injectors; }

private:
    const ComponentType& Add(std::unique_ptr<ComponentType> type);

    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
    di::ComponentInjectors injectors;
};

}  // namespace engine
