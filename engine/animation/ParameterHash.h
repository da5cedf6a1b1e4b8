#pragma once

// The id of an animator parameter name (32-bit FNV-1a), computed once by callers and kept.

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int HashParameterName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
