#pragma once

// One component type as content knows it: the name files give it, how to add one to an object, and
// its field table, seen without the C++ type so loaders, writers and an inspector can walk it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/fields/ValueVisitor.h"

namespace engine {

class Component;
class GameObject;

class ComponentType {
public:
    ComponentType(std::string name, std::type_index type) : name(std::move(name)), type(type) {}
    virtual ~ComponentType() = default;
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    // The name scene and template files use, e.g. "BoxCollider".
    const std::string& Name() const { return name; }
    std::type_index Type() const { return type; }

    // A fresh component on the object, with its defaults.
    virtual Component& AddTo(GameObject& object) const = 0;

    virtual std::size_t FieldCount() const = 0;
    virtual std::string_view FieldName(std::size_t index) const = 0;
    std::vector<std::string_view> FieldNames() const;
    // The component must be of this type.
    virtual void VisitField(Component& component, std::size_t index, ValueVisitor& visitor) const = 0;

    // The methods content may call from event fields, in declaration order.
    virtual std::size_t MethodCount() const = 0;
    virtual std::string_view MethodName(std::size_t index) const = 0;
    virtual MethodArgumentKind MethodArgumentKindAt(std::size_t index) const = 0;
    // Calls the method on a component of this type with an argument of the method's kind; it keeps
    // nothing of the type, so it may outlive the registry.
    virtual std::function<void(Component&, const MethodArgument&)> MethodInvoker(std::size_t index) const = 0;

private:
    std::string name;
    std::type_index type;
};

}  // namespace engine
