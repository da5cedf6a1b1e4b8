#pragma once

// Components for the scene and template loader tests: a Probe with a field of every kind, a Target
// for references to point at, and a Gauge whose value sits behind a checking setter.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/fields/TemplateHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tests/engine/content/SampleRecord.h"

namespace engine::testing {

class IValued {
public:
    virtual ~IValued() = default;
    virtual int Value() const = 0;
};

class Target : public Component, public IValued {
public:
    int value = 0;

    int Value() const override { return value; }
    static void DescribeFields(FieldTable<Target>& t) { t.Field("value", &Target::value); }
};

class Probe : public Component {
public:
    bool flag = false;
    int count = 0;
    float ratio = 0.0f;
    std::string label;
    Shade shade = Shade::Dark;
    Vector2 size;
    Vector3 offset;
    Color tint;
    AnimationCurve curve;
    SampleMask mask;
    MaterialRef material;
    std::vector<int> numbers;
    Inner inner;
    std::vector<Inner> inners;
    Ref<GameObject> object;
    Ref<Target> target;
    Ref<IValued> valued;
    Target* rawTarget = nullptr;
    Transform* anchor = nullptr;
    std::vector<Ref<Target>> targets;
    TemplateHandle spawn;

    static void DescribeFields(FieldTable<Probe>& t) {
        t.Field("flag", &Probe::flag)
            .Field("count", &Probe::count)
            .Field("ratio", &Probe::ratio)
            .Field("label", &Probe::label)
            .Field("shade", &Probe::shade)
            .Field("size", &Probe::size)
            .Field("offset", &Probe::offset)
            .Field("tint", &Probe::tint)
            .Field("curve", &Probe::curve)
            .Field("mask", &Probe::mask)
            .Field("material", &Probe::material)
            .Field("numbers", &Probe::numbers)
            .Field("inner", &Probe::inner)
            .Field("inners", &Probe::inners)
            .Field("object", &Probe::object)
            .Field("target", &Probe::target)
            .Field("valued", &Probe::valued)
            .Field("rawTarget", &Probe::rawTarget)
            .Field("anchor", &Probe::anchor)
            .Field("targets", &Probe::targets)
            .Field("spawn", &Probe::spawn);
    }
};

class Gauge : public Component {
public:
    float Level() const { return level; }
    void SetLevel(float value) {
        if (value < 0.0f) {
            throw std::invalid_argument("a level must not be negative, got " + std::to_string(value));
        }
        level = value;
        ++setCalls;
    }
    int SetCalls() const { return setCalls; }

private:
    float level = 1.0f;
    int setCalls = 0;
};

inline void RegisterProbeComponents(ComponentRegistry& registry) {
    registry.Register<Target>("Target");
    registry.Register<Probe>("Probe");
    registry.Register<Gauge>(
        "Gauge", [](FieldTable<Gauge>& t) { t.Property("level", &Gauge::Level, &Gauge::SetLevel); });
}

}  // namespace engine::testing
