/*
 * Draws a list of items in two passes with one shader. Draw sets the uniforms shared by all items
 * and the depth and blend state, draws opaque items as it meets them, and keeps pointers to the
 * rest, which it sorts and blends afterwards. DrawItemNow sets the uniforms of one item and relies
 * on Draw having made the program current.
 */
#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/GlError.h"
#include "engine/render/OpenGl.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* fragmentSource = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uAlbedo;
uniform vec3 uEmission;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(vNormal), uToLight), 0.0);
    fragColor = vec4(uAlbedo.rgb * (uAmbient + uLightColor * lambert) + uEmission, uAlbedo.a);
}
)";

constexpr PrimitiveShape primitives[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                         PrimitiveShape::Cylinder, PrimitiveShape::Plane};

// The enum value is the slot in meshes, both when the constructor fills it and when DrawItemNow
// looks it up.
std::size_t MeshIndex(PrimitiveShape shape) {
    return static_cast<std::size_t>(shape);
}

bool IsOpaque(const DrawItem& item) {
    return item.albedo.a >= 1.0f;
}

}  // namespace

MeshPass::MeshPass() : program("mesh", vertexSource, fragmentSource) {
    locations = {program.Location("uModel"),        program.Location("uViewProjection"),
                 program.Location("uNormalMatrix"), program.Location("uAlbedo"),
                 program.Location("uEmission"),     program.Location("uToLight"),
                 program.Location("uLightColor"),   program.Location("uAmbient")};
    for (const PrimitiveShape shape : primitives) {
        meshes.at(MeshIndex(shape)) = std::make_unique<GpuMesh>(BuildPrimitiveMesh(shape));
    }
}

void MeshPass::Draw(const std::vector<DrawItem>& items, const Matrix4x4& viewProjection,
                    Vector3 cameraPosition, const SceneLight& light) const {
    std::vector<const DrawItem*> seeThrough;
    program.Use();
    ShaderProgram::Set(locations.viewProjection, viewProjection);
    // The shader's dot product needs the direction towards the light, the opposite of the way it
    // shines.
    ShaderProgram::Set(locations.toLight, -light.direction);
    ShaderProgram::SetRgb(locations.lightColor, light.color);
    ShaderProgram::SetRgb(locations.ambient, light.ambient);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides of a triangle are drawn, because the primitives do not all wind the same way
    // around their normals.
    glDisable(GL_CULL_FACE);
    for (const DrawItem& item : items) {
        if (IsOpaque(item)) {
            DrawItemNow(item);
        } else {
            seeThrough.push_back(&item);
        }
    }
    // Squared distance to the item's origin is enough for ordering and saves a root; large or
    // crossing see-through items are sorted only roughly.
    const auto distance = [&](const DrawItem* item) {
        return (item->model.GetPosition() - cameraPosition).SqrMagnitude();
    };
    std::stable_sort(seeThrough.begin(), seeThrough.end(),
                     [&](const DrawItem* a, const DrawItem* b) { return distance(a) > distance(b); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through items are still tested against the opaque depth but write none of their own. The
    // mask is turned back on afterwards because glClear leaves the depth buffer alone while it is
    // off.
    glDepthMask(GL_FALSE);
    for (const DrawItem* item : seeThrough) DrawItemNow(*item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    ThrowOnGlError("MeshPass::Draw");
}

void MeshPass::DrawItemNow(const DrawItem& item) const {
    // A shape scaled flat to nothing has no normals to light it and covers no pixels.
    if (std::fabs(item.model.Determinant()) < 1e-12f) return;
    ShaderProgram::Set(locations.model, item.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // normal (1, 1, 0) into (0.5, 1, 0), still at a right angle to the stretched tangent (2, -1,
    // 0).
    ShaderProgram::SetMatrix3(locations.normalMatrix, item.model.Inverse().Transpose());
    ShaderProgram::Set(locations.albedo, item.albedo);
    ShaderProgram::SetRgb(locations.emission, item.emission);
    meshes.at(MeshIndex(item.shape))->Draw();
}

}  // namespace engine
