/*
 * Collects the field names in index order through the virtual FieldCount and FieldName of the
 * concrete type.
 */
#include "engine/content/ComponentType.h"

namespace engine {

std::vector<std::string_view> ComponentType::FieldNames() const {
    std::vector<std::string_view> names;
    names.reserve(FieldCount());
    for (std::size_t i = 0; i < FieldCount(); ++i) {
        names.push_back(FieldName(i));
    }
    return names;
}

}  // namespace engine
