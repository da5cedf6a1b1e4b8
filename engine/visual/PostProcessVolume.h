#pragma once

// A post-processing view of the scene (the colour view, a night view): a colour grade weighted in by
// 0..1. The viewer grades the image with the blend of every active, enabled volume.

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/visual/ColorGrade.h"

namespace engine {

class Services;

class PostProcessVolume : public Component {
public:
    static void DescribeFields(FieldTable<PostProcessVolume>& table);

    PostProcessVolume() = default;
    explicit PostProcessVolume(ColorGrade grade, float weight = 1.0f, float priority = 0.0f);

    float Weight() const { return weight; }
    // Clamped to [0, 1].
    void SetWeight(float value);
    // Higher priorities blend over lower ones; equal priorities in hierarchy order.
    float Priority() const { return priority; }
    void SetPriority(float value) { priority = value; }
    const ColorGrade& Grade() const { return grade; }
    void SetGrade(const ColorGrade& value) { grade = value; }

    // The neutral grade with each active, enabled volume of the loaded scenes blended over it by weight.
    static ColorGrade Blend(const Services& services);

private:
    ColorGrade grade;
    float weight = 1.0f;
    float priority = 0.0f;
};

}  // namespace engine
