#pragma once

// Builds the objects a scene or template file describes as detached trees: first every object,
// component and instance (so ids are known), then fields and overrides; reports every problem at once.

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentIssue.h"
#include "engine/content/IFieldReferences.h"
#include "engine/content/JsonFieldReader.h"

namespace engine {

class Component;
class ComponentType;
class GameObject;
class Object;
class Services;
class TemplateLibrary;

class ObjectFileBuilder final : private IFieldReferences {
public:
    // file names the file in messages; the library and services must outlive the builder.
    ObjectFileBuilder(std::string file, TemplateLibrary& library, Services& services);
    ObjectFileBuilder(const ObjectFileBuilder&) = delete;
    ObjectFileBuilder& operator=(const ObjectFileBuilder&) = delete;
    ~ObjectFileBuilder() override;

    // One top-level entry: an object or a template instance. `where` names it in messages until its
    // name is known ("objects[2]"). Null when the entry is too broken to build. The entry must stay
    // alive until Finish.
    std::unique_ptr<GameObject> Add(const nlohmann::ordered_json& entry, const std::string& where);
    // The second pass; throws ContentError with every problem found in either pass.
    void Finish();

private:
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const nlohmann::ordered_json* fields;
        std::string path;
    };
    struct PendingOverrides {
        GameObject* root;
        const nlohmann::ordered_json* overrides;
        std::string path;
        std::string templatePath;
    };
    struct Declared {
        Object* target;
        std::string path;
    };

    Object* FindById(std::string_view id) const override;
    ListenerTarget FindListener(Object& target, std::string_view component,
                                std::string_view method) const override;

    std::unique_ptr<GameObject> BuildEntry(const nlohmann::ordered_json& entry, const std::string& parentPath,
                                           const std::string& where);
    std::unique_ptr<GameObject> BuildObject(const nlohmann::ordered_json& entry,
                                            const std::string& parentPath, const std::string& where);
    std::unique_ptr<GameObject> BuildInstance(const nlohmann::ordered_json& entry,
                                              const std::string& parentPath, const std::string& where);
    void AddComponent(GameObject& object, const nlohmann::ordered_json& entry, const std::string& objectPath,
                      std::size_t index);
    void AddChildren(GameObject& object, const nlohmann::ordered_json& children,
                     const std::string& objectPath);
    // tag, layer, active, position, rotation and scale, where present.
    void ApplyObjectFields(GameObject& object, const nlohmann::ordered_json& entry, const std::string& path);
    void Declare(const nlohmann::ordered_json& id, Object& target, const std::string& path);
    void RequireKnownKeys(const nlohmann::ordered_json& entry, std::span<const std::string_view> known,
                          const std::string& path);
    void ApplyOverrides(const PendingOverrides& pending);
    void ApplyOverride(const PendingOverrides& pending, const std::string& key,
                       const nlohmann::ordered_json& value);
    void Problem(std::string path, std::string problem);

    std::string file;
    TemplateLibrary& library;
    Services& services;
    JsonFieldReader reader;
    std::vector<ContentIssue> issues;
    std::unordered_map<std::string, Declared> ids;
    std::vector<PendingFields> pendingFields;
    std::vector<PendingOverrides> pendingOverrides;
};

}  // namespace engine
