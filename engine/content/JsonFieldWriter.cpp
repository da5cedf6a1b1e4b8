/*
 * Turns values into ordered JSON by walking them with a visitor. WriteWith binds a WriteVisitor to
 * the output, and the visit callback makes the value call the matching Visit method, which
 * replaces that output. Lists and records recurse by giving each element or field its own visitor
 * and a fresh JSON slot, then moving the slot into the parent. Layer names and the optional id
 * source are passed down unchanged. A reference or listener that has a target but no id throws
 * std::logic_error, so a write can stop with the output partly filled.
 */
#include "engine/content/JsonFieldWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/content/JsonText.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no literal for NaN or infinity, so such values become null. Finite values go through
// ShortestDecimal, so 0.1f is stored as 0.1 and not as the longer number that plain widening to
// double gives.
Json FloatJson(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    return ShortestDecimal(value);
}

// Infinite floats (a stepped tangent, an unbounded radius) as the reader takes them.
Json FloatOrInfinityJson(float value) {
    // Infinity must be caught before FloatJson, which would turn it into null and lose its sign.
    // NaN still falls through and becomes null.
    if (std::isinf(value)) {
        return value > 0.0f ? "inf" : "-inf";
    }
    return FloatJson(value);
}

// Writes exactly one value into the JSON it was given. It holds references to that JSON and to the
// layers, so both must outlive it.
class WriteVisitor final : public ValueVisitor {
public:
    WriteVisitor(Json& out, const Layers& layers, const IReferenceIds* ids)
        : out(out), layers(layers), ids(ids) {}

    bool StoresValues() const override { return false; }

    void VisitBool(bool& value) override { out = value; }
    void VisitInt(int& value) override { out = value; }
    void VisitFloat(float& value) override { out = FloatOrInfinityJson(value); }
    void VisitString(std::string& value) override { out = value; }
    void VisitVector2(Vector2& value) override {
        out = Json::array({FloatJson(value.x), FloatJson(value.y)});
    }
    void VisitVector2Int(Vector2Int& value) override { out = Json::array({value.x, value.y}); }
    void VisitVector3(Vector3& value) override {
        out = Json::array({FloatJson(value.x), FloatJson(value.y), FloatJson(value.z)});
    }
    void VisitColor(Color& value) override {
        out = Json::object();
        out["r"] = FloatJson(value.r);
        out["g"] = FloatJson(value.g);
        out["b"] = FloatJson(value.b);
        out["a"] = FloatJson(value.a);
    }
    void VisitCurve(AnimationCurve& value) override {
        // The keys are wrapped in an object with one "keys" list, and a curve without keys gives
        // an empty list. Only the tangents may be written as "inf" or "-inf"; a time or value that
        // is not finite becomes null.
        Json keys = Json::array();
        for (const Keyframe& key : value.Keys()) {
            Json entry = Json::object();
            entry["time"] = FloatJson(key.time);
            entry["value"] = FloatJson(key.value);
            entry["inTangent"] = FloatOrInfinityJson(key.inTangent);
            entry["outTangent"] = FloatOrInfinityJson(key.outTangent);
            keys.push_back(std::move(entry));
        }
        out = Json::object();
        out["keys"] = std::move(keys);
    }
    // Writes the names of the set layers from the lowest bit up, and an empty list for a mask of
    // 0. A single set layer without a name turns the whole mask into its number: for bits 5
    // (layers 0 and 2) with layer 2 unnamed, the result is 5 and the name already gathered for
    // layer 0 is dropped.
    void VisitLayerMask(std::uint32_t& bits) override {
        Json names = Json::array();
        for (int layer = 0; layer < Layers::count; ++layer) {
            if ((bits & (std::uint32_t{1} << layer)) == 0) {
                continue;
            }
            const std::string& name = layers.LayerToName(layer);
            if (name.empty()) {
                out = bits;
                return;
            }
            names.push_back(name);
        }
        out = std::move(names);
    }
    void VisitAsset(AssetAccess& asset) override { out = asset.Path(); }
    void VisitEnum(EnumAccess& value) override {
        // A value that matches no named entry has no index and is written as its plain number, so
        // it is not lost.
        const auto index = value.CurrentIndex();
        if (index) {
            out = std::string(value.NameAt(*index));
        } else {
            out = value.CurrentNumber();
        }
    }
    void VisitList(ListAccess& list) override {
        out = Json::array();
        for (std::size_t i = 0; i < list.Size(); ++i) {
            Json element;
            // A visitor writes to one fixed slot, so each element needs its own; reusing this one
            // would overwrite the list being built.
            WriteVisitor elementWriter(element, layers, ids);
            list.VisitElement(i, elementWriter);
            out.push_back(std::move(element));
        }
    }
    void VisitRecord(RecordAccess& record) override {
        out = Json::object();
        for (std::size_t i = 0; i < record.FieldCount(); ++i) {
            Json field;
            WriteVisitor fieldWriter(field, layers, ids);
            record.VisitField(i, fieldWriter);
            // The ordered JSON type keeps insertion order, so fields appear in the order of their
            // indexes.
            out[std::string(record.FieldName(i))] = std::move(field);
        }
    }
    void VisitReference(ReferenceAccess& reference) override {
        const Object* target = reference.Current();
        // An unset reference is settled before ids are consulted, so it can be written even by a
        // writer that has none.
        if (target == nullptr) {
            out = nullptr;
            return;
        }
        const std::string id = ids != nullptr ? ids->IdOf(*target) : std::string();
        if (id.empty()) {
            throw std::logic_error("JsonFieldWriter: a reference to " + WithArticle(reference.TargetKind()) +
                                   " cannot be written, as its target has no id");
        }
        out = Json::object();
        out["ref"] = id;
    }
    void VisitEvent(ContentEvent& event) override {
        out = Json::array();
        for (const ContentEvent::Listener& listener : event.Listeners()) {
            Json entry = Json::object();
            entry["object"] = ListenerObject(listener);
            entry["component"] = listener.component;
            entry["method"] = listener.method;
            std::visit(
                [&entry](const auto& argument) {
                    // A listener without an argument holds std::monostate, and its entry then has
                    // no "argument" key at all.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(argument)>, std::monostate>) {
                        entry["argument"] = argument;
                    }
                },
                listener.argument);
            out.push_back(std::move(entry));
        }
    }

private:
    // The component's id, else its object's; null once the target is gone.
    Json ListenerObject(const ContentEvent::Listener& listener) const {
        const Component* target = listener.target.Get();
        if (target == nullptr) return nullptr;
        std::string id = ids != nullptr ? ids->IdOf(*target) : std::string();
        // An object's id is enough as a fallback because the entry also carries the component's
        // type name, which picks the component on that object.
        if (id.empty() && ids != nullptr) id = ids->IdOf(target->GetGameObject());
        if (id.empty()) {
            throw std::logic_error("JsonFieldWriter: an event listener on " + target->GetGameObject().Path() +
                                   " cannot be written, as neither its component nor its object has an id");
        }
        Json reference = Json::object();
        reference["ref"] = std::move(id);
        return reference;
    }

    Json& out;
    const Layers& layers;
    const IReferenceIds* ids;
};

}  // namespace

JsonFieldWriter::JsonFieldWriter(const Layers& layers) : layers(layers) {}

JsonFieldWriter::JsonFieldWriter(const Layers& layers, const IReferenceIds& ids)
    : layers(layers), ids(&ids) {}

// Calls VisitRecord directly, since the caller already has the record's access and no field table
// lookup by type is needed.
void JsonFieldWriter::WriteFields(RecordAccess& record, nlohmann::ordered_json& out) const {
    WriteWith(out, [&record](ValueVisitor& visitor) { visitor.VisitRecord(record); });
}

void JsonFieldWriter::WriteWith(nlohmann::ordered_json& out,
                                const std::function<void(ValueVisitor&)>& visit) const {
    WriteVisitor visitor(out, layers, ids);
    visit(visitor);
}

std::string JsonFieldWriter::WriteTextWith(const std::function<void(ValueVisitor&)>& visit) const {
    Json out;
    WriteWith(out, visit);
    // Indents by two spaces. The library's dump throws if a string in the value is not valid
    // UTF-8.
    return out.dump(2);
}

}  // namespace engine
