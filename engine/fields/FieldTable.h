#pragma once

// The fields of one record class, in authored order, written once next to the class:
//   static void DescribeFields(engine::FieldTable<SceneConfig>& t) { t.Field("isOverride",
//   &SceneConfig::isOverride); }
// Reading, writing and inspecting content all walk this table, so no second list of names exists.
// A class that keeps its values behind accessors describes them as properties instead:
//   t.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
// A derived class starts with its base's fields: t.Inherit<Collider>().Property("size", ...).
// The methods content may call from an event field are declared in the same table:
//   t.Method("Open", &UIScreen::Open);

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/fields/VisitValue.h"

namespace engine {

namespace detail {

template <class Argument>
constexpr MethodArgumentKind MethodArgumentKindOf() {
    using Plain = std::remove_cvref_t<Argument>;
    if constexpr (std::is_same_v<Plain, bool>) {
        return MethodArgumentKind::Bool;
    } else if constexpr (std::is_same_v<Plain, int>) {
        return MethodArgumentKind::Int;
    } else if constexpr (std::is_same_v<Plain, float>) {
        return MethodArgumentKind::Float;
    } else {
        static_assert(std::is_same_v<Plain, std::string>,
                      "Method: content may pass a bool, an int, a float or a string, or nothing");
        return MethodArgumentKind::String;
    }
}

// std::vector declares == whatever its elements, so look through lists.
template <class T>
inline constexpr bool comparableValue = std::equality_comparable<T>;
template <class T>
inline constexpr bool comparableValue<std::vector<T>> = comparableValue<T>;

}  // namespace detail

template <class Record>
class FieldTable {
public:
    // A member of the record or of a base class. Throws std::logic_error when a name is described twice.
    template <class Value, class Owner>
    FieldTable& Field(std::string_view name, Value Owner::*member) {
        static_assert(std::is_base_of_v<Owner, Record>, "Field: the member must be the record's or a base's");
        RequireNew(name);
        entries.push_back({std::string(name), [member](Record& record, ValueVisitor& visitor) {
                               VisitValue(visitor, record.*member);
                           }});
        return *this;
    }

    // A value read through `get` (called on a const record) and stored through `set` (record, value):
    // member functions of the record or a base, or callables. `set` runs only for a visitor that stores
    // values, only when the visit reported no problem, and (for comparable values) only when the visit
    // changed the value; what it throws reaches the visitor.
    template <class Getter, class Setter>
    FieldTable& Property(std::string_view name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<const Getter&, const Record&>>;
        static_assert(std::is_invocable_v<const Setter&, Record&, Value>,
                      "Property: the setter must take the record and the getter's value");
        RequireNew(name);
        entries.push_back({std::string(name), [get, set](Record& record, ValueVisitor& visitor) {
                               Value value = std::invoke(get, std::as_const(record));
                               if (!visitor.StoresValues()) {
                                   VisitValue(visitor, value);
                                   return;
                               }
                               if constexpr (detail::comparableValue<Value>) {
                                   const Value before = value;
                                   VisitValue(visitor, value);
                                   if (value == before) {
                                       return;
                                   }
                               } else {
                                   VisitValue(visitor, value);
                               }
                               if (visitor.ReportedProblems()) {
                                   return;
                               }
                               std::invoke(set, record, std::move(value));
                           }});
        return *this;
    }

    // The fields of a base class, as its own DescribeFields gives them, at this point of the table.
    template <class Base>
    FieldTable& Inherit() {
        static_assert(std::is_base_of_v<Base, Record> && !std::is_same_v<Base, Record>,
                      "Inherit: the class must be a base of the record");
        static_assert(SelfDescribedRecord<Base>, "Inherit: the base must describe its own fields");
        const FieldTable<Base>& base = FieldTableOf<Base>();
        for (std::size_t i = 0; i < base.Size(); ++i) {
            RequireNew(base.NameAt(i));
            entries.push_back(
                {std::string(base.NameAt(i)), [&base, i](Record& record, ValueVisitor& visitor) {
                     base.VisitAt(i, static_cast<Base&>(record), visitor);
                 }});
        }
        return *this;
    }

    // A method content may call (an event's listener): a member of the record or a base, taking nothing
    // or one bool, int, float or string. Throws std::logic_error when a name is declared twice.
    template <class Owner, class... Args>
    FieldTable& Method(std::string_view name, void (Owner::*method)(Args...)) {
        return AddMethod<Owner, Args...>(name, method);
    }
    template <class Owner, class... Args>
    FieldTable& Method(std::string_view name, void (Owner::*method)(Args...) const) {
        return AddMethod<Owner, Args...>(name, method);
    }

    using MethodInvoker = std::function<void(Record&, const MethodArgument&)>;
    std::size_t MethodCount() const { return methods.size(); }
    std::string_view MethodNameAt(std::size_t index) const { return methods[index].name; }
    MethodArgumentKind MethodArgumentAt(std::size_t index) const { return methods[index].argument; }
    // The argument given must be of the method's kind.
    const MethodInvoker& MethodInvokerAt(std::size_t index) const { return methods[index].invoke; }

    std::size_t Size() const { return entries.size(); }
    std::string_view NameAt(std::size_t index) const { return entries[index].name; }
    void VisitAt(std::size_t index, Record& record, ValueVisitor& visitor) const {
        entries[index].visit(record, visitor);
    }

private:
    template <class Owner, class... Args, class Member>
    FieldTable& AddMethod(std::string_view name, Member method) {
        static_assert(std::is_base_of_v<Owner, Record>,
                      "Method: the member must be the record's or a base's");
        static_assert(sizeof...(Args) <= 1, "Method: content passes at most one argument");
        for (const MethodEntry& entry : methods) {
            if (entry.name == name) {
                throw std::logic_error("method \"" + std::string(name) + "\" is declared twice");
            }
        }
        if constexpr (sizeof...(Args) == 0) {
            methods.push_back({std::string(name), MethodArgumentKind::None,
                               [method](Record& record, const MethodArgument&) { (record.*method)(); }});
        } else {
            using Plain = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            methods.push_back({std::string(name), detail::MethodArgumentKindOf<Plain>(),
                               [method](Record& record, const MethodArgument& argument) {
                                   (record.*method)(std::get<Plain>(argument));
                               }});
        }
        return *this;
    }

    void RequireNew(std::string_view name) const {
        for (const Entry& entry : entries) {
            if (entry.name == name) {
                throw std::logic_error("field \"" + std::string(name) + "\" is described twice");
            }
        }
    }

    struct Entry {
        std::string name;
        std::function<void(Record&, ValueVisitor&)> visit;
    };
    struct MethodEntry {
        std::string name;
        MethodArgumentKind argument;
        MethodInvoker invoke;
    };
    std::vector<Entry> entries;
    std::vector<MethodEntry> methods;
};

// The record's table, described once on first use and immutable afterwards.
template <class Record>
const FieldTable<Record>& FieldTableOf() {
    static const FieldTable<Record> table = [] {
        FieldTable<Record> described;
        if constexpr (SelfDescribedRecord<Record>) {
            Record::DescribeFields(described);
        } else {
            DescribeRecordFields(described);
        }
        return described;
    }();
    return table;
}

}  // namespace engine
