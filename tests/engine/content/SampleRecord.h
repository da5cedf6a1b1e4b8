/*
 * Provides a record, its nested types and a small layer table that tests share as known input.
 * Sample gathers plain values, math types, asset handles, lists and nested records, and its field
 * table ties each member to a name. The nested types describe themselves too: Inner through its
 * own field table and Shade through a list of names.
 */
#pragma once

// A record with a field of every content kind, for the reader and writer tests.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"
#include "engine/fields/TemplateHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine::testing {

// Unnamed has no entry in the name table on purpose.
enum class Shade { Dark = 0, Light = 1, Unnamed = 7 };

// The parameter is unnamed because just its type matters: it selects this overload for Shade. The
// array is static so that the returned span stays valid after the function ends.
inline std::span<const EnumName<Shade>> DescribeEnum(Shade) {
    static constexpr EnumName<Shade> names[] = {{"Dark", Shade::Dark}, {"Light", Shade::Light}};
    return names;
}

// Shaped like the physics floor's mask, which content reads without depending on that floor.
struct SampleMask {
    // Equals the number of bits in the field below, leaving one bit for each layer; the default of
    // 0 has none set.
    static constexpr int kLayerCount = 32;
    std::uint32_t bits = 0;

    friend bool operator==(SampleMask, SampleMask) = default;
};

// Sample uses this type in three ways: as a direct member, as list elements and as the type of a
// data asset handle. A change to its fields therefore reaches all three.
struct Inner {
    int count = 0;
    std::string label;

    static void DescribeFields(FieldTable<Inner>& t) {
        t.Field("count", &Inner::count).Field("label", &Inner::label);
    }
};

struct Sample {
    bool flag = false;
    int count = 0;
    float ratio = 0.0f;
    std::string name;
    Shade shade = Shade::Dark;
    Vector2 size;
    Vector2Int cell;
    Vector3 position;
    Color tint;
    AnimationCurve curve;
    SampleMask mask;
    TemplateHandle prefab;
    MaterialHandle material;
    SpriteHandle sprite;
    ParticleEffectHandle effect;
    SoundRef sound;
    AnimatorControllerHandle animator;
    DataAssetHandle<Inner> data;
    std::vector<int> numbers;
    std::vector<Shade> shades;
    std::vector<Inner> inners;
    // A list whose elements are lists themselves, so code handling list fields has to recurse.
    std::vector<std::vector<int>> grid;
    Inner inner;

    // Lists every member, in declaration order and under its own name. A member added above
    // without an entry here would stay unknown to the table, and tests that go through it would
    // not cover that member.
    static void DescribeFields(FieldTable<Sample>& t) {
        t.Field("flag", &Sample::flag)
            .Field("count", &Sample::count)
            .Field("ratio", &Sample::ratio)
            .Field("name", &Sample::name)
            .Field("shade", &Sample::shade)
            .Field("size", &Sample::size)
            .Field("cell", &Sample::cell)
            .Field("position", &Sample::position)
            .Field("tint", &Sample::tint)
            .Field("curve", &Sample::curve)
            .Field("mask", &Sample::mask)
            .Field("prefab", &Sample::prefab)
            .Field("material", &Sample::material)
            .Field("sprite", &Sample::sprite)
            .Field("effect", &Sample::effect)
            .Field("sound", &Sample::sound)
            .Field("animator", &Sample::animator)
            .Field("data", &Sample::data)
            .Field("numbers", &Sample::numbers)
            .Field("shades", &Sample::shades)
            .Field("inners", &Sample::inners)
            .Field("grid", &Sample::grid)
            .Field("inner", &Sample::inner);
    }
};

// Beside the built-in Default 0, IgnoreRaycast 2 and UI 5: Water 1, Units 3, Buildings 4.
inline Layers SampleLayers() {
    // Built anew and returned by value, so a test may define further layers without affecting
    // another. Index 2 is skipped because a built-in layer holds it.
    Layers layers;
    layers.Define(1, "Water");
    layers.Define(3, "Units");
    layers.Define(4, "Buildings");
    return layers;
}

}  // namespace engine::testing
