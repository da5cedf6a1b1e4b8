/*
 * Registers the sprite's name and size directly as data members.
 */
#include "engine/fields/FieldTable.h"
#include "engine/ui/UITypes.h"

namespace engine {

void Sprite::DescribeFields(FieldTable<Sprite>& table) {
    table.Field("name", &Sprite::name).Field("size", &Sprite::size);
}

}  // namespace engine
