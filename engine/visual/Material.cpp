/*
 * Stores colours under hashed property names and turns keywords on and off, which together decide
 * the emission.
 */
#include "engine/visual/Material.h"

#include <cstdint>
#include <utility>

namespace engine {

Material::Material(std::string name, Color mainColor) : name(std::move(name)) {
    SetMainColor(mainColor);
}

int Material::PropertyToId(std::string_view propertyName) {
    std::uint32_t hash = 2166136261u;
    for (const char c : propertyName) {
        // 32-bit FNV-1a. The cast keeps bytes above 127 from being sign-extended where char is
        // signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

Color Material::GetColor(int propertyId) const {
    const auto found = colors.find(propertyId);
    return found == colors.end() ? Color::clear : found->second;
}

void Material::DisableKeyword(std::string_view keyword) {
    if (const auto found = keywords.find(keyword); found != keywords.end()) keywords.erase(found);
}

// Turning the keyword off hides the stored colour without erasing it, so turning it on again
// brings it back.
Color Material::Emission() const {
    return IsKeywordEnabled(emissionKeyword) ? GetColor(emissionColorProperty) : Color::clear;
}

}  // namespace engine
