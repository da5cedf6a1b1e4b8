/*
 * Checks the exact text of the errors that faulty content gives. Each case in the table holds a
 * small set of files, the template or scene to load, and the messages expected. One parameterised
 * test writes the files, loads the content, and compares the whole error text with the messages
 * joined line by line. Because the full text is compared, an extra, absent or reordered message
 * fails a case just as a wrong one does.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/ContentSceneSource.h"
#include "engine/scene/Scene.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

// The first three members set up the load, and the messages are listed in the order in which they
// must appear.
struct ErrorCase {
    std::string label;
    // Files of the content folder, by path.
    std::map<std::string, std::string> files;
    // A template path, or a scene name for scenes/<name>.json.
    std::string load;
    // Each message without the folder, e.g. "templates/rig.json: Rig.layer: unknown layer \"Lava\"".
    std::vector<std::string> messages;
};

// Without this overload GoogleTest would print the case by its own default; the label says at once
// which case failed.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.label;
}

// A rig template whose Probe has these fields; Rig also has a Gauge with the id "gauge".
std::string Rig(const std::string& probeFields) {
    // The argument must be a whole JSON object, as it is pasted in unquoted. The ids "rig" and
    // "gauge" give the reference cases something to point at: an object without a Target, and a
    // component of another type.
    return R"({"name": "Rig", "id": "rig", "components": [
        {"type": "Probe", "fields": )" +
           probeFields + R"(},
        {"type": "Gauge", "id": "gauge"}]})";
}

// The override cases instance this template. Their keys start below its root, so the Probe's count
// is "Body/Probe.count" and not "Soldier/Body/Probe.count".
const char* const soldier = R"({"name": "Soldier", "children": [
    {"name": "Body", "components": [{"type": "Probe"}]}]})";

// Messages name a place as object path, slash, component, dot, field, as in Rig/Probe.count. An
// object without a name is given by its index instead, as in objects[1]. A near miss such as
// "cuont" gets a suggestion, while the component type "Crate" gets none. A fault inside an
// instanced template is reported under the template's file, but a wrong override under the scene
// that holds it. A cycle is reported as the chain of files, ending with the one it started from.
const ErrorCase errorCases[] = {
    {"WrongType",
     {{"templates/rig.json", Rig(R"({"count": "many"})")}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.count: expected an integer, got a string"}},
    {"UnknownField",
     {{"templates/rig.json", Rig(R"({"cuont": 1})")}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.cuont: unknown field (did you mean \"count\"?)"}},
    {"UnknownObjectField",
     {{"templates/rig.json", R"({"name": "Rig", "positon": [0, 1, 0]})"}},
     "templates/rig.json",
     {"templates/rig.json: Rig.positon: unknown field (did you mean \"position\"?)"}},
    {"UnknownComponentType",
     {{"templates/rig.json", R"({"name": "Rig", "components": [{"type": "Prob"}]})"}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Prob: unknown component type (did you mean \"Probe\"?)"}},
    {"MissingReference",
     {{"templates/rig.json", Rig(R"({"target": {"ref": "nobody"}})")}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.target: no object or component has the id \"nobody\""}},
    {"ReferenceToAnotherType",
     {{"templates/rig.json", Rig(R"({"target": {"ref": "gauge"}})")}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.target: \"gauge\" is a Gauge, expected a Target"}},
    {"ReferenceToAnObjectWithoutTheType",
     {{"templates/rig.json", Rig(R"({"target": {"ref": "rig"}})")}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.target: \"rig\" names the object 'Rig', which has no Target"}},
    {"ReferenceToAnObjectWithTwoOfTheType",
     {{"templates/rig.json", R"({"name": "Rig", "id": "rig", "components": [
         {"type": "Target"}, {"type": "Target"}, {"type": "Probe", "fields": {"target": {"ref": "rig"}}}]})"}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.target: \"rig\" names the object 'Rig', which has 2 Target components; "
      "refer to "
      "one by its id"}},
    {"MalformedReference",
     {{"templates/rig.json", Rig(R"({"target": "rig"})")}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.target: expected {\"ref\": \"<id>\"} or null, got a string"}},
    {"DuplicateId",
     {{"templates/rig.json", R"({"name": "Rig", "children": [{"name": "Left", "id": "side"},
                                                            {"name": "Right", "id": "side"}]})"}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Right.id: the id \"side\" is already used by Rig/Left"}},
    {"UnknownLayer",
     {{"templates/rig.json", R"({"name": "Rig", "layer": "Lava"})"}},
     "templates/rig.json",
     {"templates/rig.json: Rig.layer: unknown layer \"Lava\""}},
    {"SetterRefusesTheValue",
     {{"templates/rig.json",
       R"({"name": "Rig", "components": [{"type": "Gauge", "fields": {"level": -1}}]})"}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Gauge.level: a level must not be negative, got -1.000000"}},
    {"CyclicTemplate",
     {{"templates/a.json", R"({"name": "A", "children": [{"template": "templates/b.json"}]})"},
      {"templates/b.json", R"({"name": "B", "children": [{"template": "templates/a.json"}]})"}},
     "templates/a.json",
     {"templates/b.json: B.children[0].template: cyclic template: templates/a.json -> templates/b.json -> "
      "templates/a.json"}},
    {"TemplateInstancingItself",
     {{"templates/a.json",
       R"({"name": "A", "children": [{"template": "templates/a.json", "name": "Again"}]})"}},
     "templates/a.json",
     {"templates/a.json: A/Again.template: cyclic template: templates/a.json -> templates/a.json"}},
    {"MissingTemplateFile",
     {{"scenes/Broken.json", R"({"objects": [{"template": "templates/nope.json", "name": "Ghost"}]})"}},
     "Broken",
     {"scenes/Broken.json: Ghost.template: no template file \"templates/nope.json\""}},
    {"MissingTemplateFileOfAField",
     {{"templates/rig.json", Rig(R"({"spawn": "templates/nope.json"})")}},
     "templates/rig.json",
     {"templates/rig.json: Rig/Probe.spawn: no template file \"templates/nope.json\""}},
    {"FaultInsideAnInstancedTemplateNamesThatFile",
     {{"templates/inner.json",
       R"({"name": "Inner", "components": [{"type": "Probe", "fields": {"flag": 1}}]})"},
      {"scenes/Broken.json", R"({"objects": [{"template": "templates/inner.json"}]})"}},
     "Broken",
     {"templates/inner.json: Inner/Probe.flag: expected a boolean, got a number"}},
    {"OverrideOfAMissingChild",
     {{"templates/soldier.json", soldier},
      {"scenes/Broken.json",
       R"({"objects": [{"template": "templates/soldier.json", "overrides": {"Bdy/Probe.count": 1}}]})"}},
     "Broken",
     {"scenes/Broken.json: Soldier.overrides.\"Bdy/Probe.count\": templates/soldier.json has no object "
      "\"Bdy\""}},
    {"OverrideKeyWithoutAField",
     {{"templates/soldier.json", soldier},
      {"scenes/Broken.json",
       R"({"objects": [{"template": "templates/soldier.json", "overrides": {"Body/Probe": 1}}]})"}},
     "Broken",
     {"scenes/Broken.json: Soldier.overrides.\"Body/Probe\": expected \"<child path>/<Component>.<field>\" "
      "or "
      "\"<child path>.<object field>\""}},
    {"OverrideOfAWrongType",
     {{"templates/soldier.json", soldier},
      {"scenes/Broken.json",
       R"({"objects": [{"template": "templates/soldier.json", "overrides": {"Body/Probe.count": "x"}}]})"}},
     "Broken",
     {"scenes/Broken.json: Soldier/Body/Probe.count: expected an integer, got a string"}},
    {"ObjectWithoutAName",
     {{"scenes/Broken.json", R"({"objects": [{"name": "Fine"}, {"active": false}]})"}},
     "Broken",
     {"scenes/Broken.json: objects[1]: an object needs a \"name\""}},
    {"SceneWithoutObjects",
     {{"scenes/Broken.json", R"({"object": []})"}},
     "Broken",
     {"scenes/Broken.json: object: unknown field (did you mean \"objects\"?)",
      "scenes/Broken.json: objects: a scene file needs a list of \"objects\""}},
    {"EveryProblemOfAFileAtOnce",
     {{"scenes/Broken.json", R"({"objects": [
         {"name": "Crate", "layer": "Lava", "components": [{"type": "Crate"}]},
         {"name": "Probe", "components": [{"type": "Probe", "fields": {"count": 1.5, "object": {"ref": "crat"}}}]}]})"}},
     "Broken",
     {"scenes/Broken.json: Crate.layer: unknown layer \"Lava\"",
      "scenes/Broken.json: Crate/Crate: unknown component type",
      "scenes/Broken.json: Probe/Probe.count: expected an integer, got 1.5",
      "scenes/Broken.json: Probe/Probe.object: no object or component has the id \"crat\""}},
};

// Joins the content fixture with the case parameter, so each case runs as a test with its own
// fixture object.
class ContentErrorsTest : public ContentFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ContentErrorsTest, ReportsEveryProblemWithFileObjectComponentAndField) {
    const ErrorCase& c = GetParam();
    // All files are written before anything is loaded, since templates may refer to each other in
    // either direction, as in the cyclic case.
    for (const auto& [path, text] : c.files) {
        Write(path, text);
    }
    // Lists the one scene name the cases use. It is written for template cases too, where it plays
    // no part in the load.
    Write("scenes/scenes.json", R"({"scenes": ["Broken"]})");
    // The load is wrapped in a lambda so that ContentErrorOf can run it and hand back the error
    // text.
    const auto load = [&] {
        // The prefix decides how to load: "templates/rig.json" goes straight to the library, while
        // "Broken" is taken as a scene name.
        if (c.load.starts_with("templates/")) {
            library.Load(c.load);
            return;
        }
        Scene scene(world.GetServices(), c.load, 0);
        // The scene is populated directly, without the world's scene manager, so the error comes
        // straight out of this call.
        ContentSceneSource(library).Populate(scene, world);
    };
    std::string expected;
    for (const std::string& message : c.messages) {
        // A newline goes before every message but the first, so the text has none at its end.
        // SceneWithoutObjects, for example, gives two lines, each starting with the content
        // folder. generic_string() uses forward slashes on every platform, which keeps the
        // expected text the same on Windows.
        expected += (expected.empty() ? "" : "\n") + root.Directory().generic_string() + "/" + message;
    }
    EXPECT_EQ(ContentErrorOf(load), expected);
}

// The labels serve as test names, so two cases must not share one.
INSTANTIATE_TEST_SUITE_P(Content, ContentErrorsTest, ::testing::ValuesIn(errorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.label; });

}  // namespace
}  // namespace engine::testing
