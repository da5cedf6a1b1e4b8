#pragma once

// A reference to a named picture of the content, with its size in pixels; an empty name is no sprite.

#include <string>

#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Sprite {
    static void DescribeFields(FieldTable<Sprite>& table);

    std::string name;
    Vector2 size;

    bool IsNone() const { return name.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) = default;
};

}  // namespace engine
