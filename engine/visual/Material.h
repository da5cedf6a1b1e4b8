#pragma once

// A surface description shared by every renderer that uses it: a name, shader keywords switched on or
// off, and colour properties by name or id. Renderers hold it by shared pointer, so a change made
// through any holder is seen by all of them.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    static constexpr std::string_view mainColorProperty = "_Color";
    static constexpr std::string_view emissionKeyword = "_EMISSION";
    static constexpr std::string_view emissionColorProperty = "_EmissionColor";

    explicit Material(std::string name, Color mainColor = Color::white);

    // The id of a property name; compute it once and keep it.
    static int PropertyToId(std::string_view propertyName);

    const std::string& Name() const { return name; }

    Color MainColor() const { return GetColor(mainColorProperty); }
    void SetMainColor(Color color) { SetColor(mainColorProperty, color); }

    void SetColor(int propertyId, Color color) { colors[propertyId] = color; }
    void SetColor(std::string_view propertyName, Color color) { SetColor(PropertyToId(propertyName), color); }
    // (0, 0, 0, 0) for a property never set.
    Color GetColor(int propertyId) const;
    Color GetColor(std::string_view propertyName) const { return GetColor(PropertyToId(propertyName)); }
    bool HasColor(int propertyId) const { return colors.contains(propertyId); }
    bool HasColor(std::string_view propertyName) const { return HasColor(PropertyToId(propertyName)); }

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }
    // Sorted by name.
    std::vector<std::string> EnabledKeywords() const { return {keywords.begin(), keywords.end()}; }

    // The light the surface gives off: the emission colour while the emission keyword is on, else none.
    Color Emission() const;

private:
    std::string name;
    std::map<int, Color> colors;
    std::set<std::string, std::less<>> keywords;
};

}  // namespace engine
