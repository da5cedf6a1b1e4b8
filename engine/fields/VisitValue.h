/*
 * Picks, at compile time, the ValueVisitor method that takes a value, by testing its type against
 * a fixed sequence of cases. Plain values go to the visitor by reference; assets, references,
 * enums, lists and records are first wrapped in a small access object that lives on the stack for
 * that one call. The access objects defined here hold a reference to the value, so what a visitor
 * sets through them lands in the original. List elements come back through VisitValue, and record
 * fields go through the record's FieldTable, so nested content is walked by recursion.
 */
#pragma once

// Hands a C++ value to a ValueVisitor as its content kind: the one place where C++ types meet field kinds.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/fields/AssetRef.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/ReferenceAccessOf.h"
#include "engine/fields/TemplateHandle.h"
#include "engine/fields/ValueVisitor.h"

namespace engine {

template <class Record>
class FieldTable;

// Only declared here, because RecordAccessOf needs the name while this header needs nothing of the
// table's definition.
template <class Record>
const FieldTable<Record>& FieldTableOf();

// A record describes its fields with `static void DescribeFields(engine::FieldTable<Record>& table)`.
template <class Record>
concept SelfDescribedRecord = std::is_class_v<Record> && requires(FieldTable<Record>& table) {
    Record::DescribeFields(table);
};

// A record whose header cannot say it is described by `void DescribeRecordFields(FieldTable<Record>&)`
// in its namespace, declared before the record is visited.
template <class Record>
concept DescribedRecord = SelfDescribedRecord<Record> ||
    (std::is_class_v<Record>&& requires(FieldTable<Record>& table) { DescribeRecordFields(table); });

// A layer mask is any type shaped like the physics floor's: the bits of kLayerCount (32) layers.
template <class Mask>
concept LayerMaskValue = requires(Mask& mask) {
    // The inner `requires` makes the compiler test the count; without it the line would only ask
    // that the comparison compiles.
    requires Mask::kLayerCount == 32;
    { mask.bits } -> std::same_as<std::uint32_t&>;
};

// Declared ahead of its definition because ListAccessOf calls it for its elements, while
// VisitValue itself creates ListAccessOf.
template <class Value>
void VisitValue(ValueVisitor& visitor, Value& value);

namespace detail {

// Matches the exact type only: a const AssetRef or a class derived from it stays false.
template <class T>
inline constexpr bool isAssetRef = false;
template <AssetKind Kind>
inline constexpr bool isAssetRef<AssetRef<Kind>> = true;

// AssetHandle and the handles derived from it.
template <class T>
concept AssetHandleValue = requires(T& handle) {
    { T::kind } -> std::convertible_to<AssetKind>;
    typename T::AssetType;
    { handle.path } -> std::same_as<std::string&>;
    { handle.asset } -> std::same_as<std::shared_ptr<typename T::AssetType>&>;
};

// Shows a handle's path and loaded asset to a visitor without the visitor knowing the asset's C++
// type; AssetType() tells it which type Assign expects.
template <AssetHandleValue Handle>
class HandleAssetAccess final : public AssetAccess {
public:
    explicit HandleAssetAccess(Handle& handle) : handle(handle) {}
    AssetKind Kind() const override { return Handle::kind; }
    // The type is named through a pointer, so the asset class may be incomplete here. typeid keeps
    // a const behind a pointer, so it is removed first: handles to T and to const T both report
    // T*.
    std::type_index AssetType() const override {
        return std::type_index(typeid(std::remove_const_t<typename Handle::AssetType>*));
    }
    const std::string& Path() const override { return handle.path; }
    void Assign(std::string path, std::shared_ptr<void> asset) override {
        handle.path = std::move(path);
        // The cast from void checks nothing at run time: the asset must have been stored as the
        // type AssetType() reports.
        handle.asset = std::static_pointer_cast<typename Handle::AssetType>(std::move(asset));
    }

private:
    Handle& handle;
};

// For references that hold a path and no loaded object: void stands for "no asset type", and
// Assign drops the asset it is given.
template <AssetKind NamedKind>
class NameAssetAccess final : public AssetAccess {
public:
    explicit NameAssetAccess(AssetRef<NamedKind>& ref) : ref(ref) {}
    AssetKind Kind() const override { return NamedKind; }
    std::type_index AssetType() const override { return std::type_index(typeid(void)); }
    const std::string& Path() const override { return ref.path; }
    void Assign(std::string path, std::shared_ptr<void>) override { ref.path = std::move(path); }

private:
    AssetRef<NamedKind>& ref;
};

// Recovers the Kind argument from an AssetRef type, since VisitValue knows only the whole type.
// The general form has no body, so using it with another type does not compile.
template <class T>
struct NameAssetAccessFor;
template <AssetKind Kind>
struct NameAssetAccessFor<AssetRef<Kind>> {
    using Type = NameAssetAccess<Kind>;
};

template <class T>
inline constexpr bool isList = false;
// vector<bool> is left out because its elements are packed bits: list[index] gives a proxy, not
// the bool& that VisitValue needs.
template <class T>
inline constexpr bool isList<std::vector<T>> = !std::is_same_v<T, bool>;

template <DescribedEnum E>
class EnumAccessOf final : public EnumAccess {
public:
    explicit EnumAccessOf(E& value) : value(value) {}
    std::size_t NameCount() const override { return EnumNamesOf<E>().size(); }
    std::string_view NameAt(std::size_t index) const override { return EnumNamesOf<E>()[index].name; }
    // Searches the names in order, so the first wins when two share a value. A value without a
    // name gives nullopt, and CurrentNumber() still tells its number.
    std::optional<std::size_t> CurrentIndex() const override {
        const auto names = EnumNamesOf<E>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].value == value) {
                return i;
            }
        }
        return std::nullopt;
    }
    std::int64_t CurrentNumber() const override { return static_cast<std::int64_t>(value); }
    // The index must be below NameCount(); it is not checked here.
    void SetIndex(std::size_t index) override { value = EnumNamesOf<E>()[index].value; }

private:
    E& value;
};

template <class Element>
class ListAccessOf final : public ListAccess {
public:
    explicit ListAccessOf(std::vector<Element>& list) : list(list) {}
    std::size_t Size() const override { return list.size(); }
    // Clearing first makes every element a fresh default. With resize alone, a list of three reset
    // to two would keep its first two old values.
    void Reset(std::size_t count) override {
        list.clear();
        list.resize(count);
    }
    // A vector<vector<float>> reaches the visitor as VisitList, then VisitList again for each
    // inner vector, then VisitFloat.
    void VisitElement(std::size_t index, ValueVisitor& visitor) override { VisitValue(visitor, list[index]); }

private:
    std::vector<Element>& list;
};

// Pairs one record with the field table of its type: the table is asked for by type, and the
// record is handed over only when a field is visited.
template <DescribedRecord Record>
class RecordAccessOf final : public RecordAccess {
public:
    explicit RecordAccessOf(Record& record) : record(record) {}
    std::size_t FieldCount() const override { return FieldTableOf<Record>().Size(); }
    std::string_view FieldName(std::size_t index) const override {
        return FieldTableOf<Record>().NameAt(index);
    }
    void VisitField(std::size_t index, ValueVisitor& visitor) override {
        FieldTableOf<Record>().VisitAt(index, record, visitor);
    }

private:
    Record& record;
};

// Depends on the type so that the static_assert below fires only when its branch is really
// instantiated.
template <class>
inline constexpr bool unsupportedField = false;

}  // namespace detail

// The first matching case wins, so a type that is both an asset handle and a described record is
// visited as an asset. Types must match exactly: double, unsigned or a const int fits no plain
// case and ends at the static_assert. A visitor must not keep an access object after its Visit
// call returns, as it is destroyed with the branch.
template <class Value>
void VisitValue(ValueVisitor& visitor, Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        visitor.VisitBool(value);
    } else if constexpr (std::is_same_v<Value, int>) {
        visitor.VisitInt(value);
    } else if constexpr (std::is_same_v<Value, float>) {
        visitor.VisitFloat(value);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        visitor.VisitString(value);
    } else if constexpr (std::is_same_v<Value, Vector2>) {
        visitor.VisitVector2(value);
    } else if constexpr (std::is_same_v<Value, Vector2Int>) {
        visitor.VisitVector2Int(value);
    } else if constexpr (std::is_same_v<Value, Vector3>) {
        visitor.VisitVector3(value);
    } else if constexpr (std::is_same_v<Value, Color>) {
        visitor.VisitColor(value);
    } else if constexpr (std::is_same_v<Value, AnimationCurve>) {
        visitor.VisitCurve(value);
    } else if constexpr (LayerMaskValue<Value>) {
        // Only the bits are passed on, so the visitor never depends on the mask's own type.
        visitor.VisitLayerMask(value.bits);
    } else if constexpr (detail::isAssetRef<Value>) {
        typename detail::NameAssetAccessFor<Value>::Type access(value);
        visitor.VisitAsset(access);
    } else if constexpr (detail::AssetHandleValue<Value>) {
        detail::HandleAssetAccess<Value> access(value);
        visitor.VisitAsset(access);
    } else if constexpr (std::is_same_v<Value, ContentEvent>) {
        visitor.VisitEvent(value);
    } else if constexpr (detail::isHandle<Value>) {
        detail::HandleAccess<typename detail::HandleTraits<Value>::Target> access(value);
        visitor.VisitReference(access);
    } else if constexpr (detail::isReferencePointer<Value>) {
        detail::PointerAccess<std::remove_pointer_t<Value>> access(value);
        visitor.VisitReference(access);
    } else if constexpr (DescribedEnum<Value>) {
        detail::EnumAccessOf<Value> access(value);
        visitor.VisitEnum(access);
    } else if constexpr (detail::isList<Value>) {
        detail::ListAccessOf<typename Value::value_type> access(value);
        visitor.VisitList(access);
    } else if constexpr (DescribedRecord<Value>) {
        detail::RecordAccessOf<Value> access(value);
        visitor.VisitRecord(access);
    } else {
        static_assert(detail::unsupportedField<Value>,
                      "no content kind for this type: describe its fields, name its enum values, or use a "
                      "supported value type");
    }
}

}  // namespace engine
