/*
 * Supplies components that tests can register by name and then inspect after content has been read
 * into them. Target and Probe each describe themselves through a static DescribeFields, while
 * Gauge receives its description at registration. Target logs the calls made on it and Gauge
 * counts accepted writes, so a test can see what was called as well as the final values.
 */
#pragma once

// Components for the scene and template loader tests: a Probe with a field of every kind, a Target
// for references to point at, and a Gauge whose value sits behind a checking setter.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/ContentEvent.h"
#include "engine/core/Ref.h"
#include "engine/fields/TemplateHandle.h"
#include "tests/engine/content/SampleRecord.h"

namespace engine::testing {

// Deliberately not a Component, so that a Ref to it exercises references through an interface;
// Target is both.
class IValued {
public:
    virtual ~IValued() = default;
    virtual int Value() const = 0;
};

class Target : public Component, public IValued {
public:
    int value = 0;
    // Grows in call order and is left out of the field table, so it holds just what the methods
    // below append.
    std::vector<std::string> calls;

    int Value() const override { return value; }
    // Logs the amount, not the sum: Add(2) then Add(3) leaves value at 5 and the log at "Add(2)",
    // "Add(3)".
    void Add(int amount) {
        value += amount;
        calls.push_back("Add(" + std::to_string(amount) + ")");
    }
    // Clears the value but keeps the log, so earlier calls can still be checked.
    void Reset() {
        value = 0;
        calls.push_back("Reset()");
    }
    void Say(const std::string& line) { calls.push_back("Say(" + line + ")"); }
    // std::to_string prints a float with six decimals, so 1.5f is logged as "Scale(1.500000)". The
    // value itself is not scaled.
    void Scale(float factor) { calls.push_back("Scale(" + std::to_string(factor) + ")"); }
    void Show(bool shown) { calls.push_back(shown ? "Show(true)" : "Show(false)"); }
    // Logs before throwing, which lets a test tell a call that failed from one that was not made.
    void Fail() {
        calls.push_back("Fail()");
        throw std::runtime_error("the target refuses");
    }

    static void DescribeFields(FieldTable<Target>& t) {
        t.Field("value", &Target::value)
            .Method("Add", &Target::Add)
            .Method("Reset", &Target::Reset)
            .Method("Say", &Target::Say)
            .Method("Scale", &Target::Scale)
            .Method("Show", &Target::Show)
            .Method("Fail", &Target::Fail);
    }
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
    DataAssetHandle<Inner> look;
    std::vector<int> numbers;
    Inner inner;
    std::vector<Inner> inners;
    Ref<GameObject> object;
    Ref<Target> target;
    Ref<IValued> valued;
    // Plain pointers beside the Ref fields, to cover both ways of holding a reference. They start
    // null and Probe does not own them.
    Target* rawTarget = nullptr;
    Transform* anchor = nullptr;
    std::vector<Ref<Target>> targets;
    TemplateHandle spawn;
    ContentEvent poked;

    // Every data member has an entry under its own name; a new member stays unknown to the table
    // until it is added here.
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
            .Field("look", &Probe::look)
            .Field("numbers", &Probe::numbers)
            .Field("inner", &Probe::inner)
            .Field("inners", &Probe::inners)
            .Field("object", &Probe::object)
            .Field("target", &Probe::target)
            .Field("valued", &Probe::valued)
            .Field("rawTarget", &Probe::rawTarget)
            .Field("anchor", &Probe::anchor)
            .Field("targets", &Probe::targets)
            .Field("spawn", &Probe::spawn)
            .Field("poked", &Probe::poked);
    }
};

class Gauge : public Component {
public:
    float Level() const { return level; }
    // Checks before it stores, so a refused value such as -1 leaves both the level and the count
    // as they were. Zero is accepted, and setting the current level again still counts.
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
    // Gauge has no DescribeFields, so its table is filled by this function. Using the getter and
    // setter instead of a member pointer sends writes through the negative check.
    registry.Register<Gauge>(
        "Gauge", [](FieldTable<Gauge>& t) { t.Property("level", &Gauge::Level, &Gauge::SetLevel); });
}

}  // namespace engine::testing
