/*
 * Gives MeshRenderer the fields of Renderer and adds none.
 */
#include "engine/visual/MeshRenderer.h"

#include "engine/fields/FieldTable.h"

namespace engine {

void MeshRenderer::DescribeFields(FieldTable<MeshRenderer>& table) {
    table.Inherit<Renderer>();
}

}  // namespace engine
