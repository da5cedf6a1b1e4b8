#pragma once

// The small value types of what is drawn: blend shapes, lights and particles.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One morph target of a skinned mesh, described by what it does to the shape at full weight (100):
// a scale and an offset in the shape's own space, so the viewer can draw a gauge filling up.
struct BlendShape {
    static void DescribeFields(FieldTable<BlendShape>& table);

    std::string name;
    Vector3 fullScale = Vector3::one;
    Vector3 fullOffset;
};

// A light the viewer shades with: a sun along the object's forward axis, or a point light with a range.
enum class LightType { Directional, Point };

inline std::span<const EnumName<LightType>> DescribeEnum(LightType) {
    static constexpr EnumName<LightType> names[] = {{"Directional", LightType::Directional},
                                                    {"Point", LightType::Point}};
    return names;
}

class Light : public Component {
public:
    static void DescribeFields(FieldTable<Light>& table);

    explicit Light(LightType type = LightType::Directional) : type(type) {}

    LightType Type() const { return type; }
    void SetType(LightType value) { type = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    float Range() const { return range; }
    void SetRange(float value) { range = value; }
    // Where a directional light's rays go.
    Vector3 Direction() const { return GetTransform().Forward(); }

private:
    LightType type;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
};

// One live particle of a particle system, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
};

}  // namespace engine
