#pragma once

// The component types scene and template files may name, each registered once with its name and its
// fields (the class's static DescribeFields, or a describing function beside the registration).

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/ComponentTypeOf.h"
#include "engine/fields/FieldTable.h"

namespace engine {

class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // A name or a class registered twice throws std::logic_error.
    template <SelfDescribedRecord T>
    const ComponentType& Register(std::string name) {
        return Register<T>(std::move(name), [](FieldTable<T>& table) { T::DescribeFields(table); });
    }
    template <class T, class Describe>
    requires std::invocable < Describe&, FieldTable<T>
    & > const ComponentType& Register(std::string name, Describe describe) {
        FieldTable<T> fields;
        describe(fields);
        return Add(std::make_unique<ComponentTypeOf<T>>(std::move(name), std::move(fields)));
    }

    // Null when no type has the name.
    const ComponentType* Find(std::string_view name) const;
    // The registered type of exactly this class; null when it has none.
    const ComponentType* FindFor(const Component& component) const;
    // In registration order.
    std::vector<std::string_view> Names() const;

private:
    const ComponentType& Add(std::unique_ptr<ComponentType> type);

    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

}  // namespace engine
