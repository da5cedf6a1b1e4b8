/*
 * Writes small JSON templates through the fixture, builds them into GameObject trees and checks
 * what the instances hold: entry values and overrides over template values, references by id,
 * templates nested in templates, and fields that name a template for later spawning. The
 * constructor writes the soldier template first, so a test can refer to it by path; the test then
 * writes its own templates before it loads or builds them. Expectations are read from the built
 * objects, mostly through the Child and ProbeOf lookups.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

// A soldier: a Gauge on the root, a Body with a Probe and two Targets, a Hatch child of the Body.
const char* const soldier = R"({"name": "Soldier", "tag": "Enemy", "position": [1, 0, 0],
  "components": [{"type": "Gauge", "fields": {"level": 2}}],
  "children": [
    {"name": "Body", "components": [
        {"type": "Probe", "fields": {"count": 1, "inner": {"count": 7, "label": "a"}, "target": {"ref": "second"}}},
        {"type": "Target", "fields": {"value": 10}},
        {"type": "Target", "id": "second", "fields": {"value": 20}}],
     "children": [{"name": "Hatch"}]}]})";

class TemplateInstanceTest : public ContentFixture {
protected:
    TemplateInstanceTest() { Write("templates/units/soldier.json", soldier); }

    // Takes a slash-separated path below root, such as Body/Hatch. The path must exist, since the
    // result of Find is used without a check.
    static GameObject& Child(GameObject& root, const char* path) {
        return root.GetTransform().Find(path)->GetGameObject();
    }
    // Expects a Body with a Probe directly below root, so a tree that holds soldiers as children
    // goes through Child first.
    static Probe& ProbeOf(GameObject& root) { return *Child(root, "Body").GetComponent<Probe>(); }
};

TEST_F(TemplateInstanceTest, AnInstanceTakesItsEntrysValuesAndOverridesOverTheTemplates) {
    // The entry gives no tag, so the tag has to come from the template. An override key is an
    // optional child path, a component type with an optional index, and a field path:
    // Body/Probe.inner.label means child Body, its Probe, then label within inner. Without a child
    // path, as in Gauge.level, the root is meant. The squad reference uses an id from this file,
    // not from the soldier's.
    Write("templates/squad.json", R"({"name": "Squad", "id": "squad", "children": [
      {"template": "templates/units/soldier.json", "name": "Leader", "position": [0, 0, 5], "rotation": [0, 90, 0],
       "layer": "Unit",
       "overrides": {
         "Gauge.level": 4,
         "Body/Probe.count": 5,
         "Body/Probe.inner.label": "b",
         "Body/Probe.object": {"ref": "squad"},
         "Body/Target[1].value": 21,
         "Body/Hatch.active": false}}]})");
    auto squad = Build("templates/squad.json");
    GameObject& leader = Child(*squad, "Leader");

    EXPECT_EQ(leader.Tag(), "Enemy");
    EXPECT_EQ(leader.Layer(), 8);
    EXPECT_EQ(leader.GetTransform().LocalPosition(), Vector3(0, 0, 5));
    EXPECT_NEAR(leader.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(leader.GetComponent<Gauge>()->Level(), 4.0f);
    const Probe& probe = ProbeOf(leader);
    EXPECT_EQ(probe.count, 5);
    // Only label was overridden within inner, so the template's 7 has to survive: an override
    // replaces one nested field, not the whole value.
    EXPECT_EQ(probe.inner.count, 7);
    EXPECT_EQ(probe.inner.label, "b");
    EXPECT_EQ(probe.object.Get(), squad.get());
    EXPECT_EQ(Child(leader, "Body").GetComponents<Target>()[1]->value, 21);
    // Target[1] is the component with the id second, which the template's reference points at, so
    // the overridden 21 must show through the reference in place of 20.
    EXPECT_EQ(probe.target->value, 21);
    EXPECT_FALSE(Child(leader, "Body/Hatch").ActiveSelf());
}

TEST_F(TemplateInstanceTest, OverridesChangeOnlyTheirInstance) {
    Write("templates/pair.json", R"({"name": "Pair", "children": [
      {"template": "templates/units/soldier.json", "name": "A", "overrides": {"Body/Probe.count": 9}},
      {"template": "templates/units/soldier.json", "name": "B"}]})");
    auto pair = Build("templates/pair.json");

    EXPECT_EQ(ProbeOf(Child(*pair, "A")).count, 9);
    EXPECT_EQ(ProbeOf(Child(*pair, "B")).count, 1);
    EXPECT_EQ(ProbeOf(*Build("templates/units/soldier.json")).count, 1);
}

TEST_F(TemplateInstanceTest, IdsInsideATemplateReferToEachInstancesOwnObjects) {
    Write("templates/pair.json", R"({"name": "Pair", "children": [
      {"template": "templates/units/soldier.json", "name": "A"},
      {"template": "templates/units/soldier.json", "name": "B"}]})");
    auto pair = Build("templates/pair.json");

    for (const char* name : {"A", "B"}) {
        GameObject& body = Child(Child(*pair, name), "Body");
        // Both instances contain the id second, and both Targets hold 20. Comparing addresses
        // rather than values catches a Probe in A that is bound to the Target in B.
        EXPECT_EQ(ProbeOf(Child(*pair, name)).target.Get(), body.GetComponents<Target>()[1]) << name;
    }
}

TEST_F(TemplateInstanceTest, ATemplateIsReadOnceAndBuildsFreshTrees) {
    const auto first = library.Load("templates/units/soldier.json");
    EXPECT_EQ(library.Load("templates/units/soldier.json"), first);
    EXPECT_EQ(first->Name(), "templates/units/soldier.json");

    // Trees built from one loaded template must share no state, so a write to the first leaves the
    // second at the template's count of 1.
    auto one = first->Build(world.GetServices());
    auto two = first->Build(world.GetServices());
    ProbeOf(*one).count = 3;
    EXPECT_EQ(ProbeOf(*two).count, 1);
}

TEST_F(TemplateInstanceTest, ATemplateFieldInstantiatesItsTemplate) {
    Write("templates/spawner.json", R"({"name": "Spawner", "components": [
      {"type": "Probe", "fields": {"spawn": "templates/units/soldier.json"}}]})");
    auto spawner = Build("templates/spawner.json");
    // The move leaves spawner empty, so the root is fetched again from the scene. Index 0 relies
    // on the start scene having had no roots before.
    world.GetSceneManager().StartScene().AddRoot(std::move(spawner));
    GameObject& placed = world.GetSceneManager().StartScene().GetRoot(0);

    GameObject& spawned = Instantiate(placed.GetComponent<Probe>()->spawn.Factory(), placed.GetTransform());
    EXPECT_EQ(spawned.Name(), "Soldier");
    EXPECT_TRUE(spawned.ActiveInHierarchy());
    EXPECT_EQ(ProbeOf(spawned).target->value, 20);
}

TEST_F(TemplateInstanceTest, AFieldMayNameItsOwnTemplateOrOneThatInstancesIt) {
    // The fields form a cycle: one names the cluster itself, the other a shell whose child is a
    // cluster. Building must still end, so a field only keeps a way to reach its template, and the
    // tree is made when Factory().Build is called. A child template entry, in contrast, becomes
    // part of the built tree.
    Write("templates/cluster.json", R"({"name": "Cluster", "components": [
      {"type": "Probe", "fields": {"spawn": "templates/cluster.json"}},
      {"type": "Probe", "fields": {"spawn": "templates/shell.json"}}]})");
    Write("templates/shell.json",
          R"({"name": "Shell", "children": [{"template": "templates/cluster.json"}]})");
    const auto cluster = library.Load("templates/cluster.json");
    auto built = cluster->Build(world.GetServices());

    const std::vector<Probe*> probes = built->GetComponents<Probe>();
    // The field leads to the very template object that was loaded, not to a second copy.
    EXPECT_EQ(&probes[0]->spawn.Factory(), cluster.get());
    auto shell = probes[1]->spawn.Factory().Build(world.GetServices());
    EXPECT_EQ(shell->GetChild(0).Name(), "Cluster");
}

TEST_F(TemplateInstanceTest, ATemplateMayBeAnInstanceOfAnother) {
    // The file's root is itself an instance entry. It gives no position, so the soldier's (1, 0,
    // 0) must show through.
    Write(
        "templates/units/veteran.json",
        R"({"template": "templates/units/soldier.json", "name": "Veteran", "overrides": {"Gauge.level": 9}})");
    auto veteran = Build("templates/units/veteran.json");

    EXPECT_EQ(veteran->Name(), "Veteran");
    EXPECT_EQ(veteran->GetComponent<Gauge>()->Level(), 9.0f);
    EXPECT_EQ(veteran->GetTransform().LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(TemplateInstanceTest, ComponentsOfTheSameTypeAreToldApartByIdAndByIndex) {
    Write("templates/rack.json", R"({"name": "Rack", "components": [
      {"type": "Target", "id": "low", "fields": {"value": 1}},
      {"type": "Target", "id": "high", "enabled": false, "fields": {"value": 2}},
      {"type": "Probe", "fields": {"target": {"ref": "high"}, "rawTarget": {"ref": "low"}}}]})");
    // A type without an index means the first component of that type, so 4 lands on low and 3 on
    // high. The order of the keys doesn't matter here, as they address different components.
    Write("templates/racks.json", R"({"name": "Racks", "children": [
      {"template": "templates/rack.json", "overrides": {"Target[1].value": 3, "Target.value": 4}}]})");
    auto racks = Build("templates/racks.json");
    GameObject& rack = racks->GetChild(0);
    const std::vector<Target*> targets = rack.GetComponents<Target>();

    EXPECT_EQ(rack.GetComponent<Probe>()->target.Get(), targets[1]);
    EXPECT_EQ(rack.GetComponent<Probe>()->rawTarget, targets[0]);
    EXPECT_FALSE(targets[1]->Enabled());
    EXPECT_EQ(targets[0]->value, 4);
    EXPECT_EQ(targets[1]->value, 3);
}

}  // namespace
}  // namespace engine::testing
