/*
 * Builds game objects from JSON entries in two phases. Add creates the object tree, applies plain
 * object fields and records ids, but only queues component fields and template overrides. Finish
 * applies the queued work once all ids are known, so a reference may point to an object that comes
 * later, and then throws every problem found. The queues hold raw pointers to the built objects
 * and into the JSON, so both must stay alive and in place from Add until Finish.
 */
#include "engine/content/ObjectFileBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <typeindex>
#include <utility>

#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonText.h"
#include "engine/content/OverrideKey.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/UnknownField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view objectKeys[] = {"id",       "name",     "tag",   "layer",      "active",
                                           "position", "rotation", "scale", "components", "children"};
// An instance may not list "components" or "children"; what lies inside its template is changed
// through "overrides".
constexpr std::string_view instanceKeys[] = {"template", "id",       "name",     "tag",   "layer",
                                             "active",   "position", "rotation", "scale", "overrides"};
constexpr std::string_view componentKeys[] = {"type", "id", "enabled", "fields"};
// The fields an override may set on a child object. Names and ids are not among them.
constexpr std::string_view objectFieldKeys[] = {"tag", "layer", "active", "position", "rotation", "scale"};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// "settings.range" and a value become {"settings": {"range": value}}, which reads just that field.
Json NestedFields(const std::string& fieldPath, const Json& value) {
    // Wraps from the last name outwards. For "settings.range" and 5, the first round makes
    // {"range": 5} and moves end to the dot at 8; the second finds no further dot, wraps that in
    // "settings" and returns.
    Json nested = value;
    std::size_t end = fieldPath.size();
    while (true) {
        const std::size_t dot = fieldPath.rfind('.', end - 1);
        const std::size_t start = dot == std::string::npos ? 0 : dot + 1;
        Json wrapped = Json::object();
        wrapped[fieldPath.substr(start, end - start)] = std::move(nested);
        nested = std::move(wrapped);
        if (dot == std::string::npos) {
            return nested;
        }
        end = dot;
    }
}

// The components of an object that are of a registered type, in order.
std::vector<Component*> ComponentsOfType(const GameObject& object, const ComponentType& type) {
    std::vector<Component*> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        // Compares the exact dynamic type, so a component of a derived class does not count as its
        // base type.
        if (std::type_index(typeid(component)) == type.Type()) {
            found.push_back(&component);
        }
    }
    return found;
}

}  // namespace

// The reader is given this->file because the parameter of the same name has been moved from. It
// also gets this builder as its source of references, which is how field reading gets back to
// FindById and FindListener.
ObjectFileBuilder::ObjectFileBuilder(std::string file, TemplateLibrary& library, Services& services)
    : file(std::move(file)),
      library(library),
      services(services),
      reader(this->file, services.GetLayers(), *this, library.Assets()) {}

ObjectFileBuilder::~ObjectFileBuilder() = default;

std::unique_ptr<GameObject> ObjectFileBuilder::Add(const Json& entry, const std::string& where) {
    return BuildEntry(entry, "", where);
}

// Call this after the last Add, since ids declared later cannot be found by the fields read here.
void ObjectFileBuilder::Finish() {
    // Exchanging the queue for an empty one means that a second Finish does not apply the same
    // fields again.
    for (const PendingFields& pending : std::exchange(pendingFields, {})) {
        ComponentFieldAccess access(*pending.type, *pending.component);
        reader.ReadFields(*pending.fields, pending.path, access);
    }
    for (const PendingOverrides& pending : std::exchange(pendingOverrides, {})) {
        ApplyOverrides(pending);
    }
    // Problems noted by the builder come before those of the reader, so the combined list does not
    // follow the order of the file.
    std::vector<ContentIssue> all = std::exchange(issues, {});
    for (ContentIssue& issue : reader.TakeIssues()) {
        all.push_back(std::move(issue));
    }
    ThrowIfAny(std::move(all));
}

// Returns null for an id that has not been declared, and does not report it here.
Object* ObjectFileBuilder::FindById(std::string_view id) const {
    const auto found = ids.find(std::string(id));
    return found == ids.end() ? nullptr : found->second.target;
}

namespace {

ListenerTarget ListenerProblem(std::string problem) {
    ListenerTarget target;
    target.problem = std::move(problem);
    return target;
}

}  // namespace

// Resolves a listener in three steps: the component type by name, the component to call, then the
// method among those the type registers. Failure at any step returns a target that carries only a
// problem text.
ListenerTarget ObjectFileBuilder::FindListener(Object& target, std::string_view component,
                                               std::string_view method) const {
    auto* asComponent = dynamic_cast<Component*>(&target);
    // The id may name a component or an object, and both lead to the game object to search.
    // Anything else makes the reference cast throw std::bad_cast.
    GameObject& object =
        asComponent != nullptr ? asComponent->GetGameObject() : dynamic_cast<GameObject&>(target);
    const ComponentType* type = library.Components().Find(component);
    if (type == nullptr) {
        return ListenerProblem("unknown component type " + Quoted(component) +
                               DidYouMean(component, library.Components().Names()));
    }
    Component* called = nullptr;
    // An id that names a component of the wanted type selects it directly, even if its object has
    // several of that type. In other cases the object must have exactly one, as choosing among
    // several would be a guess.
    if (asComponent != nullptr && std::type_index(typeid(*asComponent)) == type->Type()) {
        called = asComponent;
    } else {
        const std::vector<Component*> candidates = ComponentsOfType(object, *type);
        if (candidates.size() != 1) {
            return ListenerProblem("'" + object.Path() + "' has " +
                                   (candidates.empty()
                                        ? "no " + std::string(component) + " component"
                                        : std::to_string(candidates.size()) + " " + std::string(component) +
                                              " components; give the listener one by its id"));
        }
        called = candidates.front();
    }
    std::vector<std::string_view> methods;
    for (std::size_t i = 0; i < type->MethodCount(); ++i) {
        if (type->MethodName(i) == method) {
            return {called, type->MethodArgumentKindAt(i), type->MethodInvoker(i), {}};
        }
        // Names passed over are kept so that a failed search can suggest a similar one.
        methods.push_back(type->MethodName(i));
    }
    return ListenerProblem(std::string(component) + " has no method " + Quoted(method) +
                           " that content may call" +
                           (methods.empty() ? " (it declares none)" : DidYouMean(method, methods)));
}

void ObjectFileBuilder::Problem(std::string path, std::string problem) {
    issues.push_back({file, std::move(path), std::move(problem)});
}

// Chooses the kind of entry by the presence of "template" alone, whatever its value. Returns null
// if the entry is not an object.
std::unique_ptr<GameObject> ObjectFileBuilder::BuildEntry(const Json& entry, const std::string& parentPath,
                                                          const std::string& where) {
    if (!entry.is_object()) {
        Problem(where, "expected an object, got " + JsonKindName(entry));
        return nullptr;
    }
    return entry.contains("template") ? BuildInstance(entry, parentPath, where)
                                      : BuildObject(entry, parentPath, where);
}

std::unique_ptr<GameObject> ObjectFileBuilder::BuildObject(const Json& entry, const std::string& parentPath,
                                                           const std::string& where) {
    std::string name;
    const auto nameField = entry.find("name");
    if (nameField == entry.end()) {
        Problem(where, "an object needs a \"name\"");
        // The entry's position stands in for the missing name, so building goes on and later
        // problems still have a usable path.
        name = where;
    } else {
        reader.Read(*nameField, where + ".name", name);
    }
    const std::string path = ChildPath(parentPath, name);
    RequireKnownKeys(entry, objectKeys, path);

    auto object = GameObject::CreateDetached(services, name);
    // Object fields are applied at once because none of them refers to another object by id.
    ApplyObjectFields(*object, entry, path);
    if (const auto id = entry.find("id"); id != entry.end()) {
        Declare(*id, *object, path);
    }
    if (const auto components = entry.find("components"); components != entry.end()) {
        if (!components->is_array()) {
            Problem(path + ".components", "expected a list, got " + JsonKindName(*components));
        } else {
            // Components are added in list order, which also fixes the index that tells several of
            // one type apart.
            for (std::size_t i = 0; i < components->size(); ++i) {
                AddComponent(*object, (*components)[i], path, i);
            }
        }
    }
    if (const auto children = entry.find("children"); children != entry.end()) {
        AddChildren(*object, *children, path);
    }
    return object;
}

// Builds a copy of a template and then applies the entry's own values on top. Returns null if the
// template path is unusable or the template cannot be loaded, and the entry's other keys are then
// not checked.
std::unique_ptr<GameObject> ObjectFileBuilder::BuildInstance(const Json& entry, const std::string& parentPath,
                                                             const std::string& where) {
    // Until the template is built, its instance is known by the name the entry gives it.
    const auto givenName = entry.find("name");
    const std::string instance = givenName != entry.end() && givenName->is_string()
                                     ? ChildPath(parentPath, givenName->get<std::string>())
                                     : where;
    std::string templatePath;
    // Indexing a const JSON object needs the key to exist; BuildEntry has already made sure of
    // that.
    reader.Read(entry["template"], instance + ".template", templatePath);
    if (templatePath.empty()) {
        // A value that is not a string was already reported by the reader, so only an empty string
        // needs a message here.
        if (entry["template"].is_string()) {
            Problem(instance + ".template", "expected a template path, got an empty string");
        }
        return nullptr;
    }
    const TemplateLookup lookup = library.LoadForInstance(templatePath);
    if (!lookup.problem.empty()) {
        Problem(instance + ".template", lookup.problem);
        return nullptr;
    }
    auto object = lookup.factory->Build(services);
    if (const auto nameField = entry.find("name"); nameField != entry.end()) {
        // Starts from the template's name, which the instance keeps when the entry gives none.
        std::string name = object->Name();
        reader.Read(*nameField, where + ".name", name);
        object->SetName(std::move(name));
    }
    // Taken after the renaming, so that messages use the object's final name.
    const std::string path = ChildPath(parentPath, object->Name());
    RequireKnownKeys(entry, instanceKeys, path);
    ApplyObjectFields(*object, entry, path);
    if (const auto id = entry.find("id"); id != entry.end()) {
        Declare(*id, *object, path);
    }
    if (const auto overrides = entry.find("overrides"); overrides != entry.end()) {
        if (!overrides->is_object()) {
            Problem(path + ".overrides", "expected an object, got " + JsonKindName(*overrides));
        } else {
            // Overrides can set reference fields, so they wait until all ids are declared. The raw
            // pointer stays valid when ownership of the object passes to the caller or a parent.
            pendingOverrides.push_back({object.get(), &*overrides, path, templatePath});
        }
    }
    return object;
}

void ObjectFileBuilder::AddChildren(GameObject& object, const Json& children, const std::string& objectPath) {
    if (!children.is_array()) {
        Problem(objectPath + ".children", "expected a list, got " + JsonKindName(children));
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto child = BuildEntry(children[i], objectPath, objectPath + ".children[" + std::to_string(i) + "]");
        // A child that could not be built has already been reported; it is left out and its
        // siblings are still added.
        if (child) {
            object.AddChild(std::move(child));
        }
    }
}

// Adds one component at once but leaves its "fields" for Finish. An entry of an unknown type is
// reported and skipped, and the object keeps its other components.
void ObjectFileBuilder::AddComponent(GameObject& object, const Json& entry, const std::string& objectPath,
                                     std::size_t index) {
    const std::string where = objectPath + ".components[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        return Problem(where, "expected an object, got " + JsonKindName(entry));
    }
    const auto typeField = entry.find("type");
    if (typeField == entry.end()) {
        return Problem(where, "a component needs a \"type\"");
    }
    std::string typeName;
    reader.Read(*typeField, where + ".type", typeName);
    if (typeName.empty()) {
        return;
    }
    const ComponentType* type = library.Components().Find(typeName);
    if (type == nullptr) {
        const std::vector<std::string_view> known = library.Components().Names();
        return Problem(objectPath + "/" + typeName, "unknown component type" + DidYouMean(typeName, known));
    }
    // Must be counted before AddTo, or the new component would count itself. The first of a type
    // gets the path "Door/Collider" and the second "Door/Collider[1]", the same form that override
    // messages use.
    const std::size_t sameTypeBefore = ComponentsOfType(object, *type).size();
    const std::string path =
        objectPath + "/" + typeName + (sameTypeBefore == 0 ? "" : "[" + std::to_string(sameTypeBefore) + "]");
    RequireKnownKeys(entry, componentKeys, path);

    Component& component = type->AddTo(object);
    if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
        bool value = true;
        reader.Read(*enabled, path + ".enabled", value);
        component.SetEnabled(value);
    }
    if (const auto id = entry.find("id"); id != entry.end()) {
        Declare(*id, component, path);
    }
    if (const auto fields = entry.find("fields"); fields != entry.end()) {
        // Fields may refer to ids declared further on, so only pointers and the path are stored
        // now.
        pendingFields.push_back({&component, type, &*fields, path});
    }
}

// Serves new objects, template instances and overridden children alike. Only keys present in the
// entry are touched, and most reads start from the object's current value, so an instance keeps
// what its template set for the rest.
void ObjectFileBuilder::ApplyObjectFields(GameObject& object, const Json& entry, const std::string& path) {
    if (const auto tag = entry.find("tag"); tag != entry.end()) {
        std::string value = object.Tag();
        reader.Read(*tag, path + ".tag", value);
        object.SetTag(std::move(value));
    }
    if (const auto layer = entry.find("layer"); layer != entry.end()) {
        std::string name;
        reader.Read(*layer, path + ".layer", name);
        const Layers& layers = services.GetLayers();
        if (layers.Has(name)) {
            object.SetLayer(layers.NameToLayer(name));
        } else if (layer->is_string()) {
            Problem(path + ".layer", "unknown layer " + Quoted(name));
        }
    }
    if (const auto active = entry.find("active"); active != entry.end()) {
        bool value = object.ActiveSelf();
        reader.Read(*active, path + ".active", value);
        object.SetActive(value);
    }
    Transform& transform = object.GetTransform();
    if (const auto position = entry.find("position"); position != entry.end()) {
        Vector3 value = transform.LocalPosition();
        reader.Read(*position, path + ".position", value);
        transform.SetLocalPosition(value);
    }
    if (const auto rotation = entry.find("rotation"); rotation != entry.end()) {
        Vector3 degrees = transform.LocalEulerAngles();
        reader.Read(*rotation, path + ".rotation", degrees);
        transform.SetLocalEulerAngles(degrees);
    }
    if (const auto scale = entry.find("scale"); scale != entry.end()) {
        Vector3 value = transform.LocalScale();
        reader.Read(*scale, path + ".scale", value);
        transform.SetLocalScale(value);
    }
}

// Objects and components share one set of ids within this builder, so the same id on an object and
// on a component is a duplicate.
void ObjectFileBuilder::Declare(const Json& id, Object& target, const std::string& path) {
    std::string text;
    reader.Read(id, path + ".id", text);
    if (text.empty()) {
        if (id.is_string()) {
            Problem(path + ".id", "an id must not be empty");
        }
        return;
    }
    // try_emplace leaves an existing entry alone, so the first user of an id keeps it. References
    // then resolve to that one, and the message gives its path.
    const auto [entry, added] = ids.try_emplace(text, Declared{&target, path});
    if (!added) {
        Problem(path + ".id", "the id " + Quoted(text) + " is already used by " + entry->second.path);
    }
}

// Reports unknown keys without stopping, so the known ones are still applied.
void ObjectFileBuilder::RequireKnownKeys(const Json& entry, std::span<const std::string_view> known,
                                         const std::string& path) {
    for (const auto& [key, value] : entry.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Problem(path + "." + key, UnknownFieldProblem(key, known));
        }
    }
}

void ObjectFileBuilder::ApplyOverrides(const PendingOverrides& pending) {
    for (const auto& [key, value] : pending.overrides->items()) {
        ApplyOverride(pending, key, value);
    }
}

// Finds what the key points at below the instance's root, then sets one field there. Each failure
// reports a problem and leaves the other overrides to go on.
void ObjectFileBuilder::ApplyOverride(const PendingOverrides& pending, const std::string& key,
                                      const Json& value) {
    const std::string where = pending.path + ".overrides." + Quoted(key);
    const std::optional<OverrideKey> parsed = ParseOverrideKey(key);
    if (!parsed) {
        return Problem(where,
                       "expected \"<child path>/<Component>.<field>\" or \"<child path>.<object field>\"");
    }
    // Without an object path, the key refers to a component or child of the instance's root.
    GameObject* holder = pending.root;
    if (!parsed->objectPath.empty()) {
        Transform* found = pending.root->GetTransform().Find(parsed->objectPath);
        if (found == nullptr) {
            return Problem(where, pending.templatePath + " has no object " + Quoted(parsed->objectPath));
        }
        holder = &found->GetGameObject();
    }
    const std::string holderPath = ChildPath(pending.path, parsed->objectPath);
    const ComponentType* type = library.Components().Find(parsed->target);
    // An index only makes sense for components, so an indexed key with an unknown type fails here
    // and is not tried as a child name.
    if (type == nullptr && parsed->indexed) {
        return Problem(where, "unknown component type " + Quoted(parsed->target) +
                                  DidYouMean(parsed->target, library.Components().Names()));
    }
    const std::vector<Component*> candidates =
        type != nullptr ? ComponentsOfType(*holder, *type) : std::vector<Component*>{};
    // A component wins over a child of the same name; the child is tried only if the holder has no
    // such component and the key has no index. An indexed key with no candidates also comes in
    // here, and is reported as having 0 components.
    if (!candidates.empty() || parsed->indexed) {
        if (parsed->index >= candidates.size()) {
            return Problem(where, "'" + holderPath + "' has " + std::to_string(candidates.size()) + " " +
                                      parsed->target + " components");
        }
        const std::string path = holderPath + "/" + parsed->target +
                                 (parsed->index == 0 ? "" : "[" + std::to_string(parsed->index) + "]");
        ComponentFieldAccess access(*type, *candidates[parsed->index]);
        // Nesting the value lets the ordinary field reader handle it, so only the named field
        // changes and the rest keep what the template gave them.
        reader.ReadFields(NestedFields(parsed->fieldPath, value), path, access);
        return;
    }
    Transform* child = holder->GetTransform().Find(parsed->target);
    if (child == nullptr) {
        return Problem(where, "'" + holderPath + "' has no " + parsed->target + " component and no child " +
                                  Quoted(parsed->target));
    }
    const std::string childPath = ChildPath(holderPath, parsed->target);
    Json fields = Json::object();
    // The whole field path becomes a single key. "position" is accepted, while "position.x" is
    // reported as unknown, so object fields can only be overridden as a whole.
    fields[parsed->fieldPath] = value;
    RequireKnownKeys(fields, objectFieldKeys, childPath);
    ApplyObjectFields(child->GetGameObject(), fields, childPath);
}

}  // namespace engine
