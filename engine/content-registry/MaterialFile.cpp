/*
 * Builds a Material from the JSON of one file. The fixed fields go through a field table, while
 * "colors" is walked by hand because its keys are free property names. Problems from both parts
 * gather in one list that is thrown together, so an author sees them all at once and no half-read
 * material is returned.
 */
#include "engine/content-registry/MaterialFile.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonText.h"

namespace engine {
namespace {

// The fields with fixed names; "colors" maps free property names, so it is read beside the table.
struct MaterialFields {
    Color color = Color::white;
    std::vector<std::string> keywords;

    static void DescribeFields(FieldTable<MaterialFields>& table) {
        table.Field("color", &MaterialFields::color).Field("keywords", &MaterialFields::keywords);
    }
};

constexpr const char* colorsField = "colors";

}  // namespace

std::shared_ptr<Material> ReadMaterialFile(const nlohmann::ordered_json& json, const std::string& name,
                                           const std::string& file, const Layers& layers) {
    // Nothing can be read from a non-object, so this problem is thrown at once instead of being
    // collected.
    if (!json.is_object()) {
        throw ContentError(ContentIssue{file, "", "expected an object, got " + JsonKindName(json)});
    }
    JsonFieldReader reader(file, layers);
    MaterialFields fields;
    auto material = std::make_shared<Material>(name);
    // The reader gets a copy without "colors", a key the table does not describe; erasing a key
    // that is absent does nothing.
    nlohmann::ordered_json fixed = json;
    fixed.erase(colorsField);
    reader.Read(fixed, "", fields);
    std::vector<ContentIssue> issues = reader.TakeIssues();
    if (json.contains(colorsField)) {
        const nlohmann::ordered_json& colors = json.at(colorsField);
        if (!colors.is_object()) {
            issues.push_back({file, colorsField,
                              "expected an object of colours by property name, got " + JsonKindName(colors)});
        } else {
            for (const auto& [property, value] : colors.items()) {
                Color color = material->GetColor(property);
                // The current colour is the starting value, and the joined path places a problem,
                // as in "colors._EmissionColor".
                reader.Read(value, std::string(colorsField) + "." + property, color);
                material->SetColor(property, color);
            }
        }
    }
    const std::vector<ContentIssue> colorIssues = reader.TakeIssues();
    issues.insert(issues.end(), colorIssues.begin(), colorIssues.end());
    ThrowIfAny(std::move(issues));
    material->SetMainColor(fields.color);
    for (const std::string& keyword : fields.keywords) {
        material->EnableKeyword(keyword);
    }
    return material;
}

}  // namespace engine
