#pragma once

// Fills values from content JSON through their field tables. It goes on after a problem and collects
// every one as "file: path: problem"; an unknown field is a problem, a missing field keeps its default.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/IAssetResolver.h"
#include "engine/content/IFieldReferences.h"
#include "engine/core/Layers.h"
#include "engine/fields/FieldTable.h"

namespace engine {

class JsonFieldReader {
public:
    // The table must outlive the reader; layer masks are read by these names. Without assets, file
    // asset fields are problems; without references, reference and event fields are.
    JsonFieldReader(std::string file, const Layers& layers);
    // Asset fields resolve through `assets`, which must outlive the reader.
    JsonFieldReader(std::string file, const Layers& layers, IAssetResolver& assets);
    // Reference fields ({"ref": "id"}) and event listeners resolve through `references` as well; both
    // must outlive the reader.
    JsonFieldReader(std::string file, const Layers& layers, const IFieldReferences& references,
                    IAssetResolver& assets);

    // path names the value in messages, e.g. "dronesConfig"; its fields become "dronesConfig.cost".
    template <class Value>
    void Read(const nlohmann::ordered_json& json, std::string_view path, Value& value) {
        ReadWith(json, path, [&value](ValueVisitor& visitor) { VisitValue(visitor, value); });
    }

    // A record seen through its access (a component through its registered fields): only the fields
    // present in json change.
    void ReadFields(const nlohmann::ordered_json& json, std::string_view path, RecordAccess& record);

    const std::vector<ContentIssue>& Issues() const { return issues; }
    std::vector<ContentIssue> TakeIssues() { return std::exchange(issues, {}); }

private:
    void ReadWith(const nlohmann::ordered_json& json, std::string_view path,
                  const std::function<void(ValueVisitor&)>& visit);

    std::string file;
    const Layers& layers;
    const IFieldReferences* references = nullptr;
    IAssetResolver* assets = nullptr;
    std::vector<ContentIssue> issues;
};

// A fresh record filled from json; throws ContentError with every problem found.
template <DescribedRecord Record>
Record ReadRecord(const nlohmann::ordered_json& json, std::string file, std::string_view path,
                  const Layers& layers) {
    Record record{};
    JsonFieldReader reader(std::move(file), layers);
    reader.Read(json, path, record);
    ThrowIfAny(reader.TakeIssues());
    return record;
}

// The same, with asset fields resolved through `assets`.
template <DescribedRecord Record>
Record ReadRecord(const nlohmann::ordered_json& json, std::string file, std::string_view path,
                  const Layers& layers, IAssetResolver& assets) {
    Record record{};
    JsonFieldReader reader(std::move(file), layers, assets);
    reader.Read(json, path, record);
    ThrowIfAny(reader.TakeIssues());
    return record;
}

}  // namespace engine
