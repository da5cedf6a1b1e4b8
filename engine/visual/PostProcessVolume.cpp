/*
 * Combines the enabled post-process volumes into the one grade for the image. Blend starts from
 * the neutral grade and lays each volume over the result so far, lowest priority first, which
 * makes the order matter.
 */
#include "engine/visual/PostProcessVolume.h"

#include <algorithm>
#include <vector>

#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

PostProcessVolume::PostProcessVolume(ColorGrade grade, float weight, float priority)
    : grade(grade), weight(Mathf::Clamp01(weight)), priority(priority) {}

void PostProcessVolume::SetWeight(float value) {
    weight = Mathf::Clamp01(value);
}

ColorGrade PostProcessVolume::Blend(const Services& services) {
    std::vector<PostProcessVolume*> volumes = services.FindObjectsOfType<PostProcessVolume>();
    std::erase_if(volumes, [](const PostProcessVolume* volume) { return !volume->Enabled(); });
    // The stable sort keeps volumes of equal priority in the order they were found.
    std::stable_sort(
        volumes.begin(), volumes.end(),
        [](const PostProcessVolume* a, const PostProcessVolume* b) { return a->priority < b->priority; });
    ColorGrade result;
    // Two volumes of saturation 0 at weight 0.5 take it from 1 to 0.5, then 0.25. Weight 1
    // replaces everything below.
    for (const PostProcessVolume* volume : volumes)
        result = ColorGrade::Lerp(result, volume->grade, volume->weight);
    return result;
}

void PostProcessVolume::DescribeFields(FieldTable<PostProcessVolume>& table) {
    table.Property("weight", &PostProcessVolume::Weight, &PostProcessVolume::SetWeight)
        .Property("priority", &PostProcessVolume::Priority, &PostProcessVolume::SetPriority)
        .Property("grade", &PostProcessVolume::Grade, &PostProcessVolume::SetGrade);
}

}  // namespace engine
