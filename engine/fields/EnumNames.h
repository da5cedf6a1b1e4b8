#pragma once

// Content names enumeration values: next to an enum E, in E's namespace, a function
// `std::span<const engine::EnumName<E>> DescribeEnum(E)` returns a constant table of names, and the
// field tables read and write E by those names.

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
    { DescribeEnum(value) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <DescribedEnum E>
std::span<const EnumName<E>> EnumNamesOf() {
    return DescribeEnum(E{});
}

// The name of a value, or empty when the table has none for it.
template <DescribedEnum E>
std::string_view NameOfEnum(E value) {
    for (const EnumName<E>& entry : EnumNamesOf<E>()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

}  // namespace engine
