/*
 * Turns parsed JSON into typed values: the caller picks the visitor method for the value's type,
 * and the visitor fills the value from the JSON node it holds. Lists, records and events make a
 * nested visitor for each child, with a longer path, so a problem is reported at its own place,
 * such as spawns[2].offset.x. Faults in the content are collected as issues and reading goes on,
 * so one pass can report many. The nested visitors share one ReadContext and through it the issue
 * list. A number, string or boolean that is refused leaves the old value in place.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

#include "engine/content/ContentPath.h"
#include "engine/content/JsonText.h"
#include "engine/content/UnknownField.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// What the visitors of one read share. It holds references and must not outlive the ReadWith call
// that makes it. The references and assets pointers may be null, so a visit method has to test
// them before use. Add and AddAll can be const because issues is a reference to a list kept
// elsewhere.
struct ReadContext {
    const std::string& file;
    const Layers& layers;
    const IFieldReferences* references;
    IAssetResolver* assets;
    std::vector<ContentIssue>& issues;

    void Add(const std::string& path, std::string problem) const {
        issues.push_back({file, path, std::move(problem)});
    }
    void AddAll(const std::vector<ContentIssue>& more) const {
        issues.insert(issues.end(), more.begin(), more.end());
    }
};

// An empty path stands for the root, whose fields get no leading dot: "" and "speed" give "speed",
// while "body" and "speed" give "body.speed".
std::string JoinPath(std::string_view path, std::string_view field) {
    if (path.empty()) {
        return std::string(field);
    }
    return std::string(path) + "." + std::string(field);
}

// Counts from zero, so the third element of "keys" is "keys[2]", which JoinPath can extend to
// "keys[2].time".
std::string IndexPath(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string WithArticle(std::string_view noun) {
    // Only a lower-case vowel at the front counts. The empty test comes first because front()
    // needs at least one character.
    const bool vowel =
        !noun.empty() && std::string_view("aeiou").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(noun);
}

std::string JoinNames(const EnumAccess& value) {
    std::string names;
    for (std::size_t i = 0; i < value.NameCount(); ++i) {
        names += (i == 0 ? "" : ", ") + std::string(value.NameAt(i));
    }
    return names;
}

// Reads one float from a JSON number, reporting at path when it is not one.
bool ReadFloat(const Json& json, const std::string& path, const ReadContext& context, float& value) {
    if (!json.is_number()) {
        context.Add(path, "expected a number, got " + JsonKindName(json));
        return false;
    }
    // Tested as a double before it is narrowed: 1e39 is a valid double but lies beyond the largest
    // float, about 3.4e38, and casting it would be undefined behaviour.
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        context.Add(path, "number " + JsonNumberText(json) + " is out of range for a float");
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

// Vectors and colours: a list of exactly N numbers, or an object of named components (missing ones kept).
void ReadComponents(const Json& json, const std::string& path, const ReadContext& context,
                    std::span<const std::string_view> names, std::span<float* const> targets) {
    if (json.is_array()) {
        // In a list only the position says which component a number is for, so a wrong length
        // stores nothing at all.
        if (json.size() != names.size()) {
            context.Add(path, "expected " + std::to_string(names.size()) + " numbers, got " +
                                  std::to_string(json.size()));
            return;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The result is not needed: a bad element is already reported at its own index and the
            // others are still stored. [1, "a", 3] sets x and z and keeps y.
            ReadFloat(json[i], IndexPath(path, i), context, *targets[i]);
        }
        return;
    }
    if (json.is_object()) {
        for (const auto& [key, component] : json.items()) {
            const auto found = std::find(names.begin(), names.end(), key);
            if (found == names.end()) {
                context.Add(JoinPath(path, key), UnknownFieldProblem(key, names));
            } else {
                // names and targets run in parallel, so the offset of the name selects the target.
                // With r, g, b, a the key "b" has offset 2 and fills targets[2].
                ReadFloat(component, JoinPath(path, key), context,
                          *targets[static_cast<std::size_t>(found - names.begin())]);
            }
        }
        return;
    }
    std::string listed;
    for (const std::string_view name : names) {
        listed += (listed.empty() ? "" : ", ") + std::string(name);
    }
    context.Add(path, "expected a list of " + std::to_string(names.size()) + " numbers or an object with " +
                          listed + ", got " + JsonKindName(json));
}

// Tangents may be infinite (a stepped curve), which JSON numbers cannot say.
void ReadTangent(const Json& json, const std::string& path, const ReadContext& context, float& value) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "inf" || text == "-inf") {
            value = (text == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
            return;
        }
        context.Add(path, "expected a number, \"inf\" or \"-inf\", got " + Quoted(text));
        return;
    }
    // ReadFloat tests this as well, but its message would not mention the two strings that are
    // allowed here.
    if (!json.is_number()) {
        context.Add(path, "expected a number, \"inf\" or \"-inf\", got " + JsonKindName(json));
        return;
    }
    ReadFloat(json, path, context, value);
}

// Overwrites only the fields that are present, so an omitted one keeps what the caller's key held.
// A fault in one field does not stop the others from being read.
void ReadKeyframe(const Json& json, const std::string& path, const ReadContext& context, Keyframe& key) {
    static constexpr std::string_view names[] = {"time", "value", "inTangent", "outTangent"};
    if (!json.is_object()) {
        context.Add(path, "expected an object, got " + JsonKindName(json));
        return;
    }
    for (const auto& [name, field] : json.items()) {
        const std::string fieldPath = JoinPath(path, name);
        if (name == "time") {
            ReadFloat(field, fieldPath, context, key.time);
        } else if (name == "value") {
            ReadFloat(field, fieldPath, context, key.value);
        } else if (name == "inTangent") {
            ReadTangent(field, fieldPath, context, key.inTangent);
        } else if (name == "outTangent") {
            ReadTangent(field, fieldPath, context, key.outTangent);
        } else {
            context.Add(fieldPath, UnknownFieldProblem(name, names));
        }
    }
}

// Reads one JSON node. The node and the context are held by reference and must outlive the
// visitor, while the path is its own copy, so callers can pass a temporary. A child node needs a
// visitor of its own, because node and path are fixed at construction.
class ReadVisitor final : public ValueVisitor {
public:
    ReadVisitor(const Json& json, std::string path, const ReadContext& context)
        : json(json), path(std::move(path)), context(context), issuesBefore(context.issues.size()) {}

    bool StoresValues() const override { return true; }
    // Compares the shared list with its size when this visitor was made, so problems found earlier
    // in the file do not count. A visitor made when there were 3 issues answers true from the
    // fourth on.
    bool ReportedProblems() const override { return context.issues.size() > issuesBefore; }

    void VisitBool(bool& value) override {
        if (!json.is_boolean()) {
            return Expected("a boolean");
        }
        value = json.get<bool>();
    }

    // Takes whole numbers written as floats too: 3.0 gives 3, while 3.5 is refused. The JSON
    // library keeps float, signed and unsigned numbers apart, and each is compared with the int
    // range in its own form before it is converted.
    void VisitInt(int& value) override {
        constexpr auto low = static_cast<double>(std::numeric_limits<int>::min());
        constexpr auto high = static_cast<double>(std::numeric_limits<int>::max());
        if (json.is_number_float()) {
            const double number = json.get<double>();
            if (std::trunc(number) != number) {
                return context.Add(path, "expected an integer, got " + JsonNumberText(json));
            }
            // Has to come before the cast, since converting a double outside the range of int is
            // undefined behaviour.
            if (number < low || number > high) {
                return OutOfIntRange();
            }
            value = static_cast<int>(number);
            return;
        }
        if (!json.is_number_integer()) {
            return Expected("an integer");
        }
        // Unsigned numbers are compared as unsigned. Read as a signed 64-bit value,
        // 18446744073709551615 would turn into -1 and pass as in range.
        if (json.is_number_unsigned() ? json.get<std::uint64_t>() > static_cast<std::uint64_t>(high)
                                      : (json.get<std::int64_t>() < static_cast<std::int64_t>(low) ||
                                         json.get<std::int64_t>() > static_cast<std::int64_t>(high))) {
            return OutOfIntRange();
        }
        value = json.get<int>();
    }

    // A float may be unbounded, written "inf" or "-inf" as JSON numbers cannot say it.
    void VisitFloat(float& value) override {
        // Any other string falls through to ReadFloat, which reports that a number was expected.
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            if (text == "inf" || text == "-inf") {
                value = (text == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
                return;
            }
        }
        ReadFloat(json, path, context, value);
    }

    void VisitString(std::string& value) override {
        if (!json.is_string()) {
            return Expected("a string");
        }
        value = json.get<std::string>();
    }

    void VisitVector2(Vector2& value) override {
        static constexpr std::string_view names[] = {"x", "y"};
        float* const targets[] = {&value.x, &value.y};
        ReadComponents(json, path, context, names, targets);
    }

    // Takes the same two shapes as ReadComponents, but each component goes through VisitInt, so
    // 2.0 is accepted, 2.5 is refused, and the problem names the component, as in "cell.x". In the
    // object form a missing component keeps its value: {"y": 4} leaves x alone.
    void VisitVector2Int(Vector2Int& value) override {
        static constexpr std::string_view names[] = {"x", "y"};
        int* const targets[] = {&value.x, &value.y};
        if (json.is_array()) {
            if (json.size() != 2) {
                return context.Add(path, "expected 2 integers, got " + std::to_string(json.size()));
            }
            for (std::size_t i = 0; i < 2; ++i) {
                ReadVisitor element(json[i], IndexPath(path, i), context);
                element.VisitInt(*targets[i]);
            }
            return;
        }
        if (!json.is_object()) {
            return Expected("a list of 2 integers or an object with x, y");
        }
        for (const auto& [key, component] : json.items()) {
            const auto found = std::find(std::begin(names), std::end(names), key);
            if (found == std::end(names)) {
                context.Add(JoinPath(path, key), UnknownFieldProblem(key, names));
                continue;
            }
            ReadVisitor element(component, JoinPath(path, key), context);
            element.VisitInt(*targets[found - std::begin(names)]);
        }
    }

    void VisitVector3(Vector3& value) override {
        static constexpr std::string_view names[] = {"x", "y", "z"};
        float* const targets[] = {&value.x, &value.y, &value.z};
        ReadComponents(json, path, context, names, targets);
    }

    void VisitColor(Color& value) override {
        static constexpr std::string_view names[] = {"r", "g", "b", "a"};
        float* const targets[] = {&value.r, &value.g, &value.b, &value.a};
        ReadComponents(json, path, context, names, targets);
    }

    // The curve is replaced only when "keys" holds a list. An empty object leaves it as it was,
    // and an empty list gives a curve built from no keys.
    void VisitCurve(AnimationCurve& value) override {
        static constexpr std::string_view names[] = {"keys"};
        if (!json.is_object()) {
            return Expected("an object with keys");
        }
        for (const auto& [name, field] : json.items()) {
            const std::string fieldPath = JoinPath(path, name);
            if (name != "keys") {
                context.Add(fieldPath, UnknownFieldProblem(name, names));
                continue;
            }
            if (!field.is_array()) {
                context.Add(fieldPath, "expected a list, got " + JsonKindName(field));
                continue;
            }
            // Sized up front, so a key with a fault keeps its place in the list, with default
            // values in the fields that could not be read.
            std::vector<Keyframe> keys(field.size());
            for (std::size_t i = 0; i < keys.size(); ++i) {
                ReadKeyframe(field[i], IndexPath(fieldPath, i), context, keys[i]);
            }
            value = AnimationCurve(std::move(keys));
        }
    }

    // Takes either the bits as one integer or a list of layer names. The integer may be written
    // signed or unsigned: -1 and 4294967295 both set all 32 bits.
    void VisitLayerMask(std::uint32_t& bits) override {
        if (json.is_number_integer()) {
            // A parsed integer is unsigned unless it has a minus sign, so the signed case needs
            // only a lower bound.
            const bool inRange = json.is_number_unsigned()
                                     ? json.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()
                                     : json.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min();
            if (!inRange) {
                return context.Add(path, "layer mask " + JsonNumberText(json) + " does not fit in 32 bits");
            }
            // The 64-bit value holds both accepted forms, and the cast wraps modulo 2^32: -2
            // becomes 4294967294, which is every bit but the lowest.
            bits = static_cast<std::uint32_t>(json.get<std::int64_t>());
            return;
        }
        if (!json.is_array()) {
            return Expected("a list of layer names or an integer");
        }
        std::uint32_t named = 0;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const Json& name = json[i];
            if (!name.is_string()) {
                context.Add(IndexPath(path, i), "expected a layer name, got " + JsonKindName(name));
                continue;
            }
            const auto& text = name.get_ref<const std::string&>();
            if (!context.layers.Has(text)) {
                context.Add(IndexPath(path, i), "unknown layer " + Quoted(text));
                continue;
            }
            // Has was tested above, so the lookup is made only for a known name. Layer 3 adds the
            // value 8, and naming it twice changes nothing because the bits are combined with OR.
            named |= std::uint32_t{1} << context.layers.NameToLayer(text);
        }
        // Stored even when some names were refused, then holding just the known ones. An empty
        // list clears the mask.
        bits = named;
    }

    void VisitAsset(AssetAccess& asset) override {
        const AssetKind kind = asset.Kind();
        if (!json.is_string()) {
            return Expected(WithArticle(AssetKindName(kind)) + (IsFileAsset(kind) ? " path" : " name"));
        }
        const auto& text = json.get_ref<const std::string&>();
        // No lookup happens for kinds that are not files, nor for an empty path, so an empty path
        // is accepted as "no asset" instead of being reported as a missing file.
        if (!IsFileAsset(kind) || text.empty()) {
            return asset.Assign(text, nullptr);
        }
        if (!IsContentRelativePath(text)) {
            return context.Add(path, Quoted(text) + " is not a relative path inside the content directory");
        }
        if (context.assets == nullptr) {
            return context.Add(path,
                               std::string(AssetKindName(kind)) + " files are not loaded for this file");
        }
        // Resolving may read the named file, and faults inside that file arrive as a ContentError.
        // It is not caught here; when this value is a record's field, VisitRecord catches it and
        // takes over its issues.
        AssetResolution found = context.assets->Resolve(kind, asset.AssetType(), text);
        if (!found.problem.empty()) {
            return context.Add(path, std::move(found.problem));
        }
        asset.Assign(text, std::move(found.asset));
    }

    // Names must match exactly, including case, and the position of the match is what gets stored.
    // Numbers are refused, so content does not depend on the order of the names.
    void VisitEnum(EnumAccess& value) override {
        if (!json.is_string()) {
            return Expected("one of " + JoinNames(value));
        }
        const auto& text = json.get_ref<const std::string&>();
        for (std::size_t i = 0; i < value.NameCount(); ++i) {
            if (value.NameAt(i) == text) {
                value.SetIndex(i);
                return;
            }
        }
        context.Add(path, "unknown name " + Quoted(text) + " (expected one of " + JoinNames(value) + ")");
    }

    void VisitList(ListAccess& list) override {
        if (!json.is_array()) {
            return Expected("a list");
        }
        // The length is set before any element is visited, since the loop fills elements 0 to size
        // - 1 in place. A refused element is not removed, so those after it keep their indexes.
        list.Reset(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadVisitor element(json[i], IndexPath(path, i), context);
            list.VisitElement(i, element);
        }
    }

    // Walks the keys of the JSON, not the fields of the record. Fields are therefore set in the
    // order of the file, and one that the file omits is not visited and keeps its value.
    void VisitRecord(RecordAccess& record) override {
        if (!json.is_object()) {
            return Expected("an object");
        }
        std::vector<std::string_view> names(record.FieldCount());
        for (std::size_t i = 0; i < names.size(); ++i) {
            names[i] = record.FieldName(i);
        }
        for (const auto& [key, field] : json.items()) {
            const auto found = std::find(names.begin(), names.end(), key);
            if (found == names.end()) {
                context.Add(JoinPath(path, key), UnknownFieldProblem(key, names));
                continue;
            }
            const std::string fieldPath = JoinPath(path, key);
            // Made right before the visit, so that its ReportedProblems speaks for this field and
            // not for the ones read earlier.
            ReadVisitor fieldReader(field, fieldPath, context);
            // A property's setter may refuse the value; that is a problem of the content, at this field.
            try {
                record.VisitField(static_cast<std::size_t>(found - names.begin()), fieldReader);
            } catch (const ContentError& error) {
                // These issues already carry a file and path of their own, possibly those of an
                // asset file, so they are copied unchanged instead of being placed at fieldPath.
                context.AddAll(error.Issues());
            } catch (const std::invalid_argument& error) {
                // Only the exception types listed here count as a refused value. A plain
                // std::logic_error, which DataAssetLibrary throws for an unregistered type, is
                // none of them and goes on to the caller.
                context.Add(fieldPath, error.what());
            } catch (const std::out_of_range& error) {
                context.Add(fieldPath, error.what());
            } catch (const std::domain_error& error) {
                context.Add(fieldPath, error.what());
            }
        }
    }

    void VisitReference(ReferenceAccess& reference) override {
        static constexpr std::string_view names[] = {"ref"};
        const std::string shape = "{\"ref\": \"<id>\"} or null";
        if (json.is_null()) {
            // Null clears the reference and needs no lookup, so it is accepted in files without
            // references too.
            reference.Assign(nullptr);
            return;
        }
        if (!json.is_object()) {
            return Expected(shape);
        }
        const std::string* id = nullptr;
        // All keys are looked at before anything is decided, so an unknown key is reported along
        // with a bad id. An unknown key beside a valid "ref" is an issue but does not keep the
        // reference from being assigned.
        for (const auto& [key, value] : json.items()) {
            if (key != "ref") {
                context.Add(JoinPath(path, key), UnknownFieldProblem(key, names));
            } else if (!value.is_string()) {
                context.Add(JoinPath(path, key), "expected an id, got " + JsonKindName(value));
            } else {
                id = &value.get_ref<const std::string&>();
            }
        }
        if (id == nullptr) {
            // A "ref" that is not a string was reported in the loop, so only a missing one still
            // needs a message.
            if (!json.contains("ref")) {
                context.Add(path, "expected " + shape + ", got an object without \"ref\"");
            }
            return;
        }
        if (context.references == nullptr) {
            return context.Add(path, "references to objects are only resolved in scene and template files");
        }
        Object* target = context.references->FindById(*id);
        if (target == nullptr) {
            return context.Add(path, "no object or component has the id " + Quoted(*id));
        }
        const std::string problem = reference.Assign(target);
        if (!problem.empty()) {
            // The problem is appended to the quoted id to form one sentence, so Assign has to word
            // it as the part that follows a subject.
            context.Add(path, Quoted(*id) + " " + problem);
        }
    }

    // [{"object": {"ref": "<id>"}, "component": "<Type>", "method": "<Name>", "argument": <value>}, ...]
    void VisitEvent(ContentEvent& event) override {
        if (!json.is_array()) {
            return Expected("a list of listeners");
        }
        // An empty list needs no lookup and passes. Beyond this point references is not null
        // whenever there is an entry, and ReadListener relies on that when it calls FindListener.
        if (context.references == nullptr && !json.empty()) {
            return context.Add(path, "event listeners are only bound in scene and template files");
        }
        std::vector<ContentEvent::Listener> listeners;
        bool complete = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            ContentEvent::Listener listener;
            if (ReadListener(json[i], IndexPath(path, i), listener)) {
                listeners.push_back(std::move(listener));
            } else {
                complete = false;
            }
        }
        // The event is replaced as a whole or not at all. If one of three listeners fails, the old
        // event stays, yet the loop has reported the faults of all three.
        if (complete) {
            event = ContentEvent(std::move(listeners));
        }
    }

private:
    // Works in stages: the shape of the entry, the object and the two names, the method, then its
    // argument. It stops after a stage with faults because the next one needs its results. Only
    // true means the listener is bound; on false it may be half filled, and the caller drops it.
    bool ReadListener(const Json& entry, const std::string& where, ContentEvent::Listener& listener) {
        static constexpr std::string_view names[] = {"object", "component", "method", "argument"};
        if (!entry.is_object()) {
            context.Add(where,
                        "expected an object with object, component and method, got " + JsonKindName(entry));
            return false;
        }
        bool fine = true;
        for (const auto& [key, value] : entry.items()) {
            if (std::find(std::begin(names), std::end(names), key) == std::end(names)) {
                context.Add(JoinPath(where, key), UnknownFieldProblem(key, names));
                fine = false;
            }
        }
        for (const std::string_view required : {"object", "component", "method"}) {
            if (!entry.contains(required)) {
                context.Add(where, "a listener needs \"" + std::string(required) + "\"");
                fine = false;
            }
        }
        // The lookups below use operator[] on a const object, which is undefined for a missing
        // key, so the three required keys must be known to exist by now.
        if (!fine) return false;

        Object* target = nullptr;
        // Writes straight into target, which stays null when the reference cannot be resolved.
        ObjectAccess object(target);
        ReadVisitor(entry["object"], JoinPath(where, "object"), context).VisitReference(object);
        ReadVisitor(entry["component"], JoinPath(where, "component"), context)
            .VisitString(listener.component);
        ReadVisitor(entry["method"], JoinPath(where, "method"), context).VisitString(listener.method);
        if (target == nullptr || listener.component.empty() || listener.method.empty()) {
            // VisitReference takes null as a valid, cleared reference and reports nothing, so the
            // message is added here. The other ways to end up without a target have been reported
            // by then.
            if (target == nullptr && entry["object"].is_null()) {
                context.Add(JoinPath(where, "object"), "a listener needs an object to call");
            }
            return false;
        }
        ListenerTarget found = context.references->FindListener(*target, listener.component, listener.method);
        if (!found.problem.empty()) {
            context.Add(where, std::move(found.problem));
            return false;
        }
        const std::string called = listener.component + "." + listener.method;
        const auto argument = entry.find("argument");
        // The method decides whether an argument belongs here. One without a parameter refuses the
        // key even when its value is null, and one with a parameter insists on it, so no default
        // is filled in silently.
        if (found.argument == MethodArgumentKind::None) {
            if (argument != entry.end()) {
                context.Add(JoinPath(where, "argument"), called + " takes no argument");
                return false;
            }
        } else if (argument == entry.end()) {
            context.Add(where, called + " takes " + std::string(MethodArgumentKindName(found.argument)) +
                                   "; give it as \"argument\"");
            return false;
        } else {
            // ReadArgument returns a value even after a fault, such as 0 for an int it could not
            // read, so a longer issue list is the only sign of failure.
            const std::size_t before = context.issues.size();
            ReadVisitor value(*argument, JoinPath(where, "argument"), context);
            listener.argument = ReadArgument(value, found.argument);
            if (context.issues.size() != before) return false;
        }
        listener.target = Ref<Component>(found.component);
        listener.call = std::move(found.call);
        return true;
    }

    // Each case reads into a local of the matching C++ type, and the result is made from that
    // local, so its type follows kind and not the way the JSON was written: 2 read as Float is
    // returned as a float. ReadListener handles None before it calls this.
    static MethodArgument ReadArgument(ReadVisitor& value, MethodArgumentKind kind) {
        switch (kind) {
            case MethodArgumentKind::Bool: {
                bool read = false;
                value.VisitBool(read);
                return read;
            }
            case MethodArgumentKind::Int: {
                int read = 0;
                value.VisitInt(read);
                return read;
            }
            case MethodArgumentKind::Float: {
                float read = 0.0f;
                value.VisitFloat(read);
                return read;
            }
            case MethodArgumentKind::String: {
                std::string read;
                value.VisitString(read);
                return read;
            }
            case MethodArgumentKind::None:
                break;
        }
        return {};
    }

    // A listener's object: any game object or component of the file.
    class ObjectAccess final : public ReferenceAccess {
    public:
        explicit ObjectAccess(Object*& target) : target(target) {}
        std::string TargetKind() const override { return "object"; }
        Object* Current() const override { return target; }
        // Accepts every object, because FindListener checks later whether the component and method
        // exist on it. The empty text means no problem. As target is a reference, the assignment
        // reaches the variable in ReadListener.
        std::string Assign(Object* assigned) override {
            target = assigned;
            return {};
        }

    private:
        Object*& target;
    };

    // Returns void, so a visit method can report and leave with a single return statement.
    void Expected(const std::string& what) {
        context.Add(path, "expected " + what + ", got " + JsonKindName(json));
    }
    void OutOfIntRange() {
        // The limits in the text are written out by hand and have to agree with the ones VisitInt
        // tests.
        context.Add(path, "integer " + JsonNumberText(json) + " is out of range (-2147483648..2147483647)");
    }

    const Json& json;
    std::string path;
    const ReadContext& context;
    std::size_t issuesBefore;
};

}  // namespace

JsonFieldReader::JsonFieldReader(std::string file, const Layers& layers)
    : file(std::move(file)), layers(layers) {}

JsonFieldReader::JsonFieldReader(std::string file, const Layers& layers, IAssetResolver& assets)
    : file(std::move(file)), layers(layers), assets(&assets) {}

// The form for content with object references and event listeners. Both arguments are kept as
// pointers, so they must outlive the reader.
JsonFieldReader::JsonFieldReader(std::string file, const Layers& layers, const IFieldReferences& references,
                                 IAssetResolver& assets)
    : file(std::move(file)), layers(layers), references(&references), assets(&assets) {}

// The path is put in front of the field names in every issue, and an empty one makes them start at
// the root.
void JsonFieldReader::ReadFields(const nlohmann::ordered_json& json, std::string_view path,
                                 RecordAccess& record) {
    ReadWith(json, path, [&record](ValueVisitor& visitor) { visitor.VisitRecord(record); });
}

void JsonFieldReader::ReadWith(const nlohmann::ordered_json& json, std::string_view path,
                               const std::function<void(ValueVisitor&)>& visit) {
    // Context and visitor live for this call only, so visit must not keep the visitor. The issues
    // go into the reader's own list, so those of several reads add up.
    const ReadContext context{file, layers, references, assets, issues};
    ReadVisitor visitor(json, std::string(path), context);
    visit(visitor);
}

}  // namespace engine
