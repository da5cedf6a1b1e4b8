/*
 * Turns a type's runtime name into its bare class name by demangling it, dropping template
 * arguments and cutting at the last scope separator.
 */
#include "state-machines/Fsm/ShortClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Brisko::Fsm {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string WithoutTemplateArguments(const std::string& name) {
    std::string result;
    int depth = 0;
    for (const char character : name) {
        if (character == '<') {
            ++depth;
        } else if (character == '>') {
            --depth;
        } else if (depth == 0) {
            result += character;
        }
    }
    return result;
}

}  // namespace

std::string ShortClassName(const std::type_info& type) {
    // Arguments go first, because they may contain separators themselves: "ns::Box<ns::Item>"
    // becomes "ns::Box", then "Box".
    const std::string name = WithoutTemplateArguments(Demangle(type.name()));
    const auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace Brisko::Fsm
