/*
 * Binds the type-erased ComponentType interface to one C++ class. Calls that list fields and
 * methods pass straight to the field table, while calls that work on a component first cast it to
 * T.
 */
#pragma once

// The ComponentType of one C++ component class: added with its default constructor, its fields from a
// FieldTable of that class.

#include <concepts>
#include <typeindex>
#include <utility>

#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"

namespace engine {

// T must be default-constructible because AddTo creates it without arguments; its fields are set
// afterwards through VisitField.
template <class T>
requires std::derived_from<T, Component> && std::default_initializable<T>
class ComponentTypeOf final : public ComponentType {
public:
    ComponentTypeOf(std::string name, FieldTable<T> fields)
        : ComponentType(std::move(name), std::type_index(typeid(T))), fields(std::move(fields)) {}

    Component& AddTo(GameObject& object) const override { return object.AddComponent<T>(); }
    std::size_t FieldCount() const override { return fields.Size(); }
    std::string_view FieldName(std::size_t index) const override { return fields.NameAt(index); }
    void VisitField(Component& component, std::size_t index, ValueVisitor& visitor) const override {
        // The cast is unchecked: the caller must pass a component that really is a T, such as one
        // whose type came from ComponentRegistry::FindFor.
        fields.VisitAt(index, static_cast<T&>(component), visitor);
    }
    std::size_t MethodCount() const override { return fields.MethodCount(); }
    std::string_view MethodName(std::size_t index) const override { return fields.MethodNameAt(index); }
    MethodArgumentKind MethodArgumentKindAt(std::size_t index) const override {
        return fields.MethodArgumentAt(index);
    }
    std::function<void(Component&, const MethodArgument&)> MethodInvoker(std::size_t index) const override {
        // The closure holds its own invoke and does not capture this, so the returned function
        // does not depend on this object's lifetime.
        return
            [invoke = fields.MethodInvokerAt(index)](Component& component, const MethodArgument& argument) {
                invoke(static_cast<T&>(component), argument);
            };
    }

private:
    FieldTable<T> fields;
};

}  // namespace engine
