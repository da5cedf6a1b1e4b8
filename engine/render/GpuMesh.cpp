/*
 * Uploads a mesh once into static buffers and records its layout in a vertex array, so drawing
 * needs just that one object bound.
 */
#include "engine/render/GpuMesh.h"

#include <cstddef>

#include "engine/render/GlError.h"
#include "engine/render/OpenGl.h"

namespace engine {

GpuMesh::GpuMesh(const MeshData& mesh) : indexCount(static_cast<int>(mesh.indices.size())) {
    // Padding in the vertex would break this assertion; the stride is then 24 bytes with 4-byte
    // floats.
    static_assert(sizeof(MeshVertex) == 6 * sizeof(float), "vertices upload as six packed floats");
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    // The index buffer's binding is stored in the vertex array, so it must be bound while that
    // array is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    // Unbinding keeps later buffer and attribute calls from changing this mesh's recorded state.
    glBindVertexArray(0);
    ThrowOnGlError("GpuMesh: uploading a mesh");
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

// The null pointer means offset 0 in the index buffer. The vertex array stays bound afterwards.
void GpuMesh::Draw() const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
