/*
 * Checks shape dimensions and measures thickness by asking the variant which primitive it holds.
 * Zero is a valid dimension; negative, infinite and NaN values throw.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

void RequireNonNegative(float value, std::string_view what, std::string_view where) {
    // NaN is not less than zero, so the sign test alone would let it through.
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument(std::string(where) + ": " + std::string(what) +
                                    " must be finite and not negative, got " + std::to_string(value));
    }
}

}  // namespace

void ValidateShape(const ColliderShape& shape, std::string_view where) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        RequireNonNegative(box->size.x, "box size.x", where);
        RequireNonNegative(box->size.y, "box size.y", where);
        RequireNonNegative(box->size.z, "box size.z", where);
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        RequireNonNegative(sphere->radius, "sphere radius", where);
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        RequireNonNegative(capsule->radius, "capsule radius", where);
        RequireNonNegative(capsule->height, "capsule height", where);
    }
}

float SmallestExtent(const ColliderShape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        return std::min({box->size.x, box->size.y, box->size.z});
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        return 2.0f * sphere->radius;
    }
    // Height never makes a capsule thinner than its diameter, because a short one is a sphere:
    // radius 0.5 with height 0.6 still gives 1. Any shape other than a box or sphere must be a
    // capsule here, or std::get throws.
    return 2.0f * std::get<CapsuleShape>(shape).radius;
}

}  // namespace engine
