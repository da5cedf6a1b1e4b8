#pragma once

// A component's fields as a record, so the JSON reader and writer reach them through its registered type.

#include "engine/content/ComponentType.h"

namespace engine {

class ComponentFieldAccess final : public RecordAccess {
public:
    // Both must outlive the access; the component must be of the type.
    ComponentFieldAccess(const ComponentType& type, Component& component)
        : type(type), component(component) {}

    std::size_t FieldCount() const override { return type.FieldCount(); }
    std::string_view FieldName(std::size_t index) const override { return type.FieldName(index); }
    void VisitField(std::size_t index, ValueVisitor& visitor) override {
        type.VisitField(component, index, visitor);
    }

private:
    const ComponentType& type;
    Component& component;
};

}  // namespace engine
