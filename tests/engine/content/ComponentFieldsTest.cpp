/*
 * Checks that component fields survive the way from JSON into a component and back. Each case in
 * the table authors one field of a Probe, tests the stored value with a predicate, and compares
 * what the writer gives with the expected JSON. The same table also feeds a test that sets all its
 * fields at once, writes them, and builds a second rig from the result. The remaining tests cover
 * property setters, error paths and the rules of the component registry.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/fields/ShortTypeName.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

using Json = nlohmann::ordered_json;

// Ids as the rig below gives them: an object's name in lower case first, a component's object id
// followed by its type ("leftTarget").
class RigIds : public IReferenceIds {
public:
    // The pointer cast gives null when the target is no GameObject, which leads on to the
    // component branch. There the reference cast throws std::bad_cast if the target is no
    // Component either.
    std::string IdOf(const Object& target) const override {
        if (const auto* object = dynamic_cast<const GameObject*>(&target)) {
            return Lowered(object->Name());
        }
        const auto& component = dynamic_cast<const Component&>(target);
        // typeid on a reference to a polymorphic object gives its runtime type, so a Target on
        // Left becomes "left" + "Target" = "leftTarget".
        return Lowered(component.GetGameObject().Name()) + ShortTypeName(typeid(component));
    }

private:
    // The name must not be empty, since front() is undefined on an empty string. The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF.
    static std::string Lowered(std::string name) {
        name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
        return name;
    }
};

// A Probe on Rig with the given fields, and two children with a Target each to point at.
std::string RigTemplate(const std::string& probeFields) {
    // The text is pasted in as it stands, so it must be a complete JSON object such as {"flag":
    // true}. The ids here have to agree with what RigIds derives from names and types, or a
    // written reference would not resolve when it is read again.
    return R"({"name": "Rig", "components": [{"type": "Probe", "id": "rigProbe", "fields": )" + probeFields +
           R"(}],
      "children": [
        {"name": "Left", "id": "left",
         "components": [{"type": "Target", "id": "leftTarget", "fields": {"value": 1}}]},
        {"name": "Right", "id": "right",
         "components": [{"type": "Target", "id": "rightTarget", "fields": {"value": 2}}]}]})";
}

class ComponentFieldsTest : public ContentFixture {
protected:
    // The DataAsset and Template cases name these two files, so they are written before a test
    // builds its rig.
    ComponentFieldsTest() {
        Write("templates/bullet.json", R"({"name": "Bullet"})");
        Write("looks/steel.json", R"({"kind": "Inner", "count": 3, "label": "steel"})");
    }

    // Looks up the registered type for the component and writes its fields to JSON, with RigIds
    // supplying the ids for references to objects and components.
    Json WrittenFields(Component& component) {
        Json out;
        ComponentFieldAccess access(*registry.FindFor(component), component);
        JsonFieldWriter(world.GetServices().GetLayers(), ids).WriteFields(access, out);
        return out;
    }

    RigIds ids;
};

// One field with its JSON text before and after. The two texts may differ, since the writer uses
// one form where the reader accepts several: {"y": 2} for a Vector3 is written as [0.0, 2.0, 0.0].
struct RoundTripCase {
    std::string label;
    std::string field;
    // As authored, what the component must then hold (given the rig's root), and as written back.
    std::string authored;
    std::function<bool(const Probe&, GameObject& rig)> stored;
    std::string written;
};

// GoogleTest finds this overload through the argument's namespace and prints the label for a case
// instead of its raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.label;
}

// Neither the child nor its Target is checked for null, so the child must be one of those
// RigTemplate makes, Left or Right.
Target& TargetOf(GameObject& rig, const char* child) {
    return *rig.GetTransform().Find(child)->GetGameObject().GetComponent<Target>();
}

// Some fields appear in several cases, and the order matters for the test that merges them all.
// The LayerMask value 0x101 has bits 0 and 8 set, and its names are written with Default first
// although Unit was authored first. A reference may name an object or a component: for a Target
// field, "right" is written back as "rightTarget", while a Transform field given "leftTarget" is
// written back as "left".
const RoundTripCase roundTripCases[] = {
    {"Bool", "flag", "true", [](const Probe& p, GameObject&) { return p.flag; }, "true"},
    {"Int", "count", "-3", [](const Probe& p, GameObject&) { return p.count == -3; }, "-3"},
    {"Float", "ratio", "0.25", [](const Probe& p, GameObject&) { return p.ratio == 0.25f; }, "0.25"},
    {"InfiniteFloat", "ratio", R"("-inf")",
     [](const Probe& p, GameObject&) { return std::isinf(p.ratio) && p.ratio < 0; }, R"("-inf")"},
    {"String", "label", R"("Scout")", [](const Probe& p, GameObject&) { return p.label == "Scout"; },
     R"("Scout")"},
    {"Enum", "shade", R"("Light")", [](const Probe& p, GameObject&) { return p.shade == Shade::Light; },
     R"("Light")"},
    {"Vector2", "size", "[1, 2]", [](const Probe& p, GameObject&) { return p.size == Vector2(1, 2); },
     "[1.0, 2.0]"},
    {"Vector3", "offset", R"({"y": 2})",
     [](const Probe& p, GameObject&) { return p.offset == Vector3(0, 2, 0); }, "[0.0, 2.0, 0.0]"},
    {"Color", "tint", "[0.5, 0.25, 0, 1]",
     [](const Probe& p, GameObject&) { return p.tint == Color(0.5f, 0.25f, 0, 1); },
     R"({"r": 0.5, "g": 0.25, "b": 0.0, "a": 1.0})"},
    {"Curve", "curve", R"({"keys": [{"time": 0, "value": 1}]})",
     [](const Probe& p, GameObject&) { return p.curve.Keys().size() == 1; },
     R"({"keys": [{"time": 0.0, "value": 1.0, "inTangent": 0.0, "outTangent": 0.0}]})"},
    {"LayerMask", "mask", R"(["Unit", "Default"])",
     [](const Probe& p, GameObject&) { return p.mask.bits == 0x101u; }, R"(["Default", "Unit"])"},
    {"DataAsset", "look", R"("looks/steel.json")",
     [](const Probe& p, GameObject&) { return p.look.IsSet() && p.look.Get().label == "steel"; },
     R"("looks/steel.json")"},
    {"Event", "poked",
     R"([{"object": {"ref": "left"}, "component": "Target", "method": "Add", "argument": 2}])",
     [](const Probe& p, GameObject&) { return p.poked.ListenerCount() == 1; },
     R"([{"object": {"ref": "leftTarget"}, "component": "Target", "method": "Add", "argument": 2}])"},
    {"List", "numbers", "[3, 1]",
     [](const Probe& p, GameObject&) {
         return p.numbers == std::vector<int>{3, 1};
     },
     "[3, 1]"},
    {"Record", "inner", R"({"label": "x"})", [](const Probe& p, GameObject&) { return p.inner.label == "x"; },
     R"({"count": 0, "label": "x"})"},
    {"ListOfRecords", "inners", R"([{"count": 2}])",
     [](const Probe& p, GameObject&) { return p.inners.size() == 1 && p.inners[0].count == 2; },
     R"([{"count": 2, "label": ""}])"},
    {"ObjectById", "object", R"({"ref": "left"})",
     [](const Probe& p, GameObject&) { return p.object && p.object->Name() == "Left"; },
     R"({"ref": "left"})"},
    {"ComponentById", "target", R"({"ref": "rightTarget"})",
     [](const Probe& p, GameObject& rig) { return p.target == &TargetOf(rig, "Right"); },
     R"({"ref": "rightTarget"})"},
    {"ComponentByItsObjectsId", "target", R"({"ref": "right"})",
     [](const Probe& p, GameObject& rig) { return p.target == &TargetOf(rig, "Right"); },
     R"({"ref": "rightTarget"})"},
    {"InterfaceById", "valued", R"({"ref": "leftTarget"})",
     [](const Probe& p, GameObject&) { return p.valued && p.valued->Value() == 1; },
     R"({"ref": "leftTarget"})"},
    {"RawPointer", "rawTarget", R"({"ref": "rightTarget"})",
     [](const Probe& p, GameObject& rig) { return p.rawTarget == &TargetOf(rig, "Right"); },
     R"({"ref": "rightTarget"})"},
    {"TransformByComponentId", "anchor", R"({"ref": "leftTarget"})",
     [](const Probe& p, GameObject& rig) { return p.anchor == rig.GetTransform().Find("Left"); },
     R"({"ref": "left"})"},
    {"NullReference", "target", "null", [](const Probe& p, GameObject&) { return !p.target; }, "null"},
    {"ListOfReferences", "targets", R"([{"ref": "rightTarget"}, {"ref": "left"}])",
     [](const Probe& p, GameObject&) {
         // The second entry names the object Left, which resolves to its Target with value 1; this
         // is why it is written as "leftTarget".
         return p.targets.size() == 2 && p.targets[0]->value == 2 && p.targets[1]->value == 1;
     },
     R"([{"ref": "rightTarget"}, {"ref": "leftTarget"}])"},
    {"Template", "spawn", R"("templates/bullet.json")",
     [](const Probe& p, GameObject&) {
         // The factory goes by the path of its file, not by the name "Bullet" inside it.
         return p.spawn.IsSet() && p.spawn.Factory().Name() == "templates/bullet.json";
     },
     R"("templates/bullet.json")"},
    {"NoTemplate", "spawn", R"("")", [](const Probe& p, GameObject&) { return !p.spawn.IsSet(); }, R"("")"},
};

class RoundTripTest : public ComponentFieldsTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, StoresTheAuthoredValueAndWritesItBack) {
    const RoundTripCase& c = GetParam();
    // For the Bool case this builds the fields object {"flag": true}.
    Write("templates/rig.json", RigTemplate(R"({")" + c.field + R"(": )" + c.authored + "}"));
    auto rig = Build("templates/rig.json");
    auto& probe = *rig->GetComponent<Probe>();

    EXPECT_TRUE(c.stored(probe, *rig));
    // Only the field of the case is compared, and both sides are parsed JSON, so spacing in the
    // expected text does not matter.
    EXPECT_EQ(WrittenFields(probe)[c.field], Json::parse(c.written));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RoundTripTest, ::testing::ValuesIn(roundTripCases),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             // The label becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits or underscores.
                             return info.param.label;
                         });

TEST_F(ComponentFieldsTest, EveryFieldWrittenReadsBackToTheSameComponent) {
    Json authored = Json::object();
    for (const RoundTripCase& c : roundTripCases) {
        // A later case for the same field replaces an earlier one: ratio ends as "-inf", target as
        // null and spawn as the empty string.
        authored[c.field] = Json::parse(c.authored);
    }
    Write("templates/rig.json", RigTemplate(authored.dump()));
    auto rig = Build("templates/rig.json");
    const Json written = WrittenFields(*rig->GetComponent<Probe>());

    Write("templates/again.json", RigTemplate(written.dump()));
    auto again = Build("templates/again.json");
    // The two written forms are compared with each other and not with the authored JSON, because
    // writing already changes the form of some values, such as integers becoming floats in
    // vectors.
    EXPECT_EQ(WrittenFields(*again->GetComponent<Probe>()), written);
}

TEST_F(ComponentFieldsTest, APropertysSetterRunsOnlyWhenContentChangesTheValue) {
    Write("templates/gauges.json", R"({"name": "Gauges", "components": [
        {"type": "Gauge", "fields": {"level": 3}},
        {"type": "Gauge", "fields": {"level": 1}},
        {"type": "Gauge"}]})");
    auto gauges = Build("templates/gauges.json");
    const std::vector<Gauge*> built = gauges->GetComponents<Gauge>();

    EXPECT_EQ(built[0]->Level(), 3.0f);
    EXPECT_EQ(built[0]->SetCalls(), 1);
    // Level 1 is expected to cause no setter call, unlike level 3 above, which causes exactly one.
    EXPECT_EQ(built[1]->SetCalls(), 0);
    EXPECT_EQ(WrittenFields(*built[0]), Json::parse(R"({"level": 3.0})"));
    // The count is checked again after WrittenFields, to show that writing reads the property
    // without calling its setter.
    EXPECT_EQ(built[0]->SetCalls(), 1);
}

TEST_F(ComponentFieldsTest, ComponentFieldsGiveTheReadersPathToTheirValues) {
    Write("templates/rig.json", RigTemplate(R"({"inners": [{"count": "two"}]})"));
    // The path joins object, component, field, list index and record field, so the fault can be
    // found in nested values too.
    EXPECT_EQ(
        ContentErrorOf([&] { Build("templates/rig.json"); }),
        Display("templates/rig.json") + ": Rig/Probe.inners[0].count: expected an integer, got a string");
}

TEST(ComponentRegistryTest, ATypeAndANameRegisterOnce) {
    ComponentRegistry registry;
    registry.Register<Target>("Target");
    EXPECT_THROW(registry.Register<Probe>("Target"), std::logic_error);
    EXPECT_THROW(registry.Register<Target>("OtherTarget"), std::logic_error);
    // The refused registration must leave nothing behind under the new name, and the first one
    // must still be intact.
    EXPECT_EQ(registry.Find("OtherTarget"), nullptr);
    EXPECT_EQ(registry.Find("Target")->FieldNames(), std::vector<std::string_view>{"value"});
}

// A class's own table cannot be described a second time at its registration; fields a higher floor
// adds come after the class's own.
TEST(ComponentRegistryTest, ARegistrationAddsToTheClassesOwnFieldsAndNeverRedescribesThem) {
    ComponentRegistry registry;
    EXPECT_THROW(
        registry.Register<Target>("Target", [](FieldTable<Target>& t) { t.Field("value", &Target::value); }),
        std::logic_error);
    // The throw comes while the type is being described, and Find must then show that no half-made
    // entry stays in the registry.
    EXPECT_EQ(registry.Find("Target"), nullptr);
    // Gauge gets its level from the description passed here, and the field list must hold that one
    // name and nothing twice.
    const ComponentType& gauge = registry.Register<Gauge>(
        "Gauge", [](FieldTable<Gauge>& t) { t.Property("level", &Gauge::Level, &Gauge::SetLevel); });
    EXPECT_EQ(gauge.FieldNames(), std::vector<std::string_view>{"level"});
}

}  // namespace
}  // namespace engine::testing
