/*
 * Runs the registered component types through writing and reading without naming their fields. For
 * each type the defaults are written, the fields are changed by a NudgeVisitor and written again,
 * and both texts are read into fresh components that must write the same text. A field that is
 * stored but not written, or read but not stored, shows up as a difference. New component types
 * are covered as soon as they are registered, with exceptions listed by type and field name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "tests/engine/content-registry/NudgeVisitor.h"

namespace engine::testing {
namespace {

using Json = nlohmann::ordered_json;

class RegisteredFieldsTest : public ::testing::Test {
protected:
    RegisteredFieldsTest() { RegisterEngineComponents(registry); }

    Json Written(const ComponentType& type, Component& component) const {
        Json out;
        ComponentFieldAccess access(type, component);
        JsonFieldWriter(services.GetLayers()).WriteFields(access, out);
        return out;
    }

    // A fresh component of the type with the fields read from json; the reader's problems as messages.
    Json ReadIntoFresh(const ComponentType& type, const Json& fields, std::vector<std::string>& problems) {
        // The list owns the object, since the component is used by reference until this method
        // returns. Holding it by pointer means that a growing list does not move it.
        objects.push_back(GameObject::CreateDetached(services, type.Name()));
        Component& fresh = type.AddTo(*objects.back());
        // No asset source is passed, unlike where files are read, so a field naming an asset file
        // could not be loaded here. That is why assets keep their defaults.
        JsonFieldReader reader("written", services.GetLayers());
        ComponentFieldAccess access(type, fresh);
        reader.ReadFields(fields, type.Name(), access);
        for (const ContentIssue& issue : reader.Issues()) {
            // Messages are added to the caller's list, not put in place of it, so one list can
            // gather the problems of several reads.
            problems.push_back(issue.Message());
        }
        // Writing the fresh component again, rather than returning the input, is what proves that
        // the values arrived.
        return Written(type, fresh);
    }

    // Declared before the objects, so that it is destroyed after them; they are created with a
    // reference to these services.
    Services services;
    ComponentRegistry registry;
    std::vector<std::unique_ptr<GameObject>> objects;
};

TEST_F(RegisteredFieldsTest, EveryEngineComponentTypeHasAContentName) {
    const std::vector<std::string_view> names = registry.Names();
    // Further names do not fail this check, but a missing or renamed one does, and with it the
    // content files that use the name.
    EXPECT_THAT(names, ::testing::IsSupersetOf<std::string_view>({"SceneContext",
                                                                  "GameObjectContext",
                                                                  "BoxCollider",
                                                                  "SphereCollider",
                                                                  "CapsuleCollider",
                                                                  "Rigidbody",
                                                                  "NavMeshAgent",
                                                                  "MeshRenderer",
                                                                  "SkinnedMeshRenderer",
                                                                  "Light",
                                                                  "ParticleSystem",
                                                                  "PostProcessVolume",
                                                                  "Animator",
                                                                  "Camera",
                                                                  "VirtualCamera",
                                                                  "StateDrivenCamera",
                                                                  "CameraBrain",
                                                                  "DollyPath",
                                                                  "DollyCart",
                                                                  "PathFollower",
                                                                  "ImpulseSource",
                                                                  "ImpulseListener",
                                                                  "Canvas",
                                                                  "RectTransform",
                                                                  "CanvasGroup",
                                                                  "Image",
                                                                  "Text",
                                                                  "Button",
                                                                  "Toggle",
                                                                  "Slider",
                                                                  "Dropdown",
                                                                  "InputField"}));
}

// Fields their setters hold in place: a drop-down's value without options to choose, a slider's value
// rounded back once the slider takes whole numbers; and asset fields, which the nudge leaves alone as
// they need files.
const std::set<std::string> heldInPlace = {"Dropdown.value",      "Slider.value",         "Image.sprite",
                                           "Animator.controller", "Camera.targetTexture", "RawImage.texture"};

TEST_F(RegisteredFieldsTest, WhatEachFieldReadsIsWhatItWritesBack) {
    for (const std::string_view name : registry.Names()) {
        const ComponentType& type = *registry.Find(name);
        auto object = GameObject::CreateDetached(services, type.Name());
        Component& component = type.AddTo(*object);
        // Has to be taken before the nudge, which changes this same component.
        const Json defaults = Written(type, component);
        ComponentFieldAccess access(type, component);
        // A float moves halfway towards 0.5, so 1 becomes 0.75 and stays inside a range of 0 to 1,
        // where a setter that clamps would keep it. The value 0.5 would not move that way and
        // becomes 1.5 instead.
        NudgeVisitor nudge;
        nudge.VisitRecord(access);
        const Json nudged = Written(type, component);

        // Looking a field up in the defaults relies on both texts having the same fields, which
        // holds as they are written from one component.
        for (const auto& [field, value] : nudged.items()) {
            // References (null) and lists (empty) are not nudged.
            const Json& before = defaults[field];
            // Judged by the default: a null or an empty list there means that the nudge had
            // nothing to change.
            const bool nudgeable = !before.is_null() && before != Json::array();
            if (nudgeable && !heldInPlace.contains(type.Name() + "." + field)) {
                // This expectation does not stop the loop, so one run lists all the fields that
                // fail.
                EXPECT_NE(value, defaults[field])
                    << name << "." << field << " ignores what is stored into it";
            }
        }
        std::vector<std::string> problems;
        // Fields held in place are excused from changing but not from this round trip. Reading the
        // defaults shows that they are valid input; reading the nudged values shows that they come
        // from the text, as a fresh component starts without them.
        EXPECT_EQ(ReadIntoFresh(type, defaults, problems), defaults) << name;
        EXPECT_EQ(ReadIntoFresh(type, nudged, problems), nudged) << name;
        EXPECT_THAT(problems, ::testing::IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace engine::testing
