/*
 * Uploads the given vertices and draws them in a single call. The constructor records the
 * BillboardVertex layout in a vertex array, Draw refills the buffer, and the fragment shader cuts
 * each square into a disc. Draw tests against the depth the bound target already holds, so opaque
 * surfaces have to be drawn before it.
 */
#include "engine/render/ParticlePass.h"

#include <cstddef>

#include "engine/render/GlError.h"
#include "engine/render/OpenGl.h"

namespace engine {

namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The radius is in corner units: alpha is untouched up to 0.5, halved at 0.75 and zero at 1. The
// square's corners lie at about 1.41 and are discarded.
constexpr const char* fragmentSource = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    float radius = length(vCorner);
    if (radius > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, radius)));
}
)";

}  // namespace

ParticlePass::ParticlePass()
    : program("particles", vertexSource, fragmentSource),
      viewProjectionLocation(program.Location("uViewProjection")) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    // The attribute calls below store the buffer bound at this moment in the vertex array, so it
    // has to be bound before them. Their indices match the shader's layout locations.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BillboardVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BillboardVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BillboardVertex, corner)));
    glBindVertexArray(0);
    ThrowOnGlError("ParticlePass: making the vertex buffer");
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void ParticlePass::Draw(const std::vector<BillboardVertex>& vertices, const Matrix4x4& viewProjection) const {
    if (vertices.empty()) return;
    program.Use();
    ShaderProgram::Set(viewProjectionLocation, viewProjection);
    glBindVertexArray(vertexArray);
    // The array buffer binding is not part of the vertex array, so glBufferData needs it bound
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BillboardVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Without depth writes, overlapping squares blend in list order; the mask is restored below
    // for later passes and clears.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    ThrowOnGlError("ParticlePass::Draw");
}

}  // namespace engine
