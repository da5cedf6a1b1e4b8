/*
 * Builds the primitives by appending vertices and indices to a MeshData. BuildPrimitiveMesh picks
 * a shape function, and the round shapes are put together from sphere bands, tubes and discs. Each
 * of those helpers notes NextIndex before it adds vertices, so its indices stay right whatever the
 * mesh already holds. Parts share no vertices, which lets each have its own normals along a common
 * edge. Winding differs between parts, so the meshes count on being drawn without face culling.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr int roundSegments = 24;
constexpr int sphereRings = 16;

std::uint32_t NextIndex(const MeshData& mesh) {
    return static_cast<std::uint32_t>(mesh.vertices.size());
}

// The corners must run around the quad, since it is split along the diagonal from a to c.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

MeshData Box() {
    MeshData mesh;
    const Vector3 normals[] = {Vector3::right, Vector3::left,    Vector3::up,
                               Vector3::down,  Vector3::forward, Vector3::back};
    for (const Vector3 normal : normals) {
        // Two axes across the face, so the corners run around it.
        const Vector3 across = std::fabs(normal.y) > 0.5f ? Vector3::right : Vector3::up;
        // For the right face, across is up and other lies along z, so the corners have x = 0.5 and
        // y and z of plus or minus 0.5: a cube of side 1.
        const Vector3 other = Vector3::Cross(normal, across);
        const std::uint32_t first = NextIndex(mesh);
        const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& sign : signs) {
            mesh.vertices.push_back({(normal + across * sign[0] + other * sign[1]) * 0.5f, normal});
        }
        AddQuad(mesh, first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

Vector3 Around(float angle) {
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// Rings of a sphere of this radius from polar angle `from` to `to` (0 is the top), centred at `centre`.
void AddSphereBand(MeshData& mesh, float radius, Vector3 centre, float from, float to, int rings) {
    const std::uint32_t first = NextIndex(mesh);
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = from + (to - from) * static_cast<float>(ring) / static_cast<float>(rings);
        // The last vertex of a ring repeats the place of the first, so a ring has 25 vertices for
        // 24 segments and the index loop needs no wrap-around.
        for (int segment = 0; segment <= roundSegments; ++segment) {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(segment) / roundSegments;
            const Vector3 direction = Around(azimuth) * std::sin(polar) + Vector3::up * std::cos(polar);
            mesh.vertices.push_back({centre + direction * radius, direction});
        }
    }
    // Adding stride to an index gives the vertex at the same azimuth on the next ring. At a pole a
    // whole ring falls on one point, so one triangle of each quad there has no area.
    const std::uint32_t stride = roundSegments + 1;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < roundSegments; ++segment) {
            const std::uint32_t top =
                first + static_cast<std::uint32_t>(ring) * stride + static_cast<std::uint32_t>(segment);
            AddQuad(mesh, top, top + 1, top + stride + 1, top + stride);
        }
    }
}

void AddTube(MeshData& mesh, float radius, float bottom, float top) {
    const std::uint32_t first = NextIndex(mesh);
    for (int segment = 0; segment <= roundSegments; ++segment) {
        const Vector3 direction = Around(2.0f * Mathf::PI * static_cast<float>(segment) / roundSegments);
        mesh.vertices.push_back({direction * radius + Vector3::up * bottom, direction});
        mesh.vertices.push_back({direction * radius + Vector3::up * top, direction});
    }
    for (std::uint32_t segment = 0; segment < roundSegments; ++segment) {
        // Vertices come in bottom and top pairs, so a + 2 and a + 3 are the next pair around.
        const std::uint32_t a = first + segment * 2;
        AddQuad(mesh, a, a + 1, a + 3, a + 2);
    }
}

// The disc has its own rim vertices because its normal points along the axis, unlike the tube's.
// The index order is the same for either normal, so a top and a bottom cap wind opposite ways
// around theirs.
void AddDisc(MeshData& mesh, float radius, float height, Vector3 normal) {
    const std::uint32_t centre = NextIndex(mesh);
    mesh.vertices.push_back({Vector3::up * height, normal});
    for (int segment = 0; segment <= roundSegments; ++segment) {
        const Vector3 direction = Around(2.0f * Mathf::PI * static_cast<float>(segment) / roundSegments);
        mesh.vertices.push_back({direction * radius + Vector3::up * height, normal});
    }
    for (std::uint32_t segment = 0; segment < roundSegments; ++segment) {
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + segment, centre + 2 + segment});
    }
}

MeshData Sphere() {
    MeshData mesh;
    AddSphereBand(mesh, 0.5f, Vector3::zero, 0.0f, Mathf::PI, sphereRings);
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    AddTube(mesh, 0.5f, -1.0f, 1.0f);
    AddDisc(mesh, 0.5f, 1.0f, Vector3::up);
    AddDisc(mesh, 0.5f, -1.0f, Vector3::down);
    return mesh;
}

// Half spheres of radius 0.5 centred at y = 0.5 and -0.5 reach 1 and -1, so the capsule is 2 high,
// like the cylinder. Where they meet the tube both parts have horizontal normals, which hides the
// joint in the shading.
MeshData Capsule() {
    MeshData mesh;
    AddSphereBand(mesh, 0.5f, Vector3::up * 0.5f, 0.0f, Mathf::PI * 0.5f, sphereRings / 2);
    AddTube(mesh, 0.5f, -0.5f, 0.5f);
    AddSphereBand(mesh, 0.5f, Vector3::down * 0.5f, Mathf::PI * 0.5f, Mathf::PI, sphereRings / 2);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    const float half = 5.0f;
    for (const auto& corner : {Vector3{-half, 0, -half}, Vector3{half, 0, -half}, Vector3{half, 0, half},
                               Vector3{-half, 0, half}}) {
        mesh.vertices.push_back({corner, Vector3::up});
    }
    AddQuad(mesh, 0, 1, 2, 3);
    return mesh;
}

}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Sphere:
            return Sphere();
        case PrimitiveShape::Capsule:
            return Capsule();
        case PrimitiveShape::Cylinder:
            return Cylinder();
        case PrimitiveShape::Plane:
            return Plane();
        // Leaves the switch for the throw below, where a value outside the enum ends up too.
        case PrimitiveShape::Model:
            break;
    }
    throw std::invalid_argument("BuildPrimitiveMesh: a model is drawn as its parts, not as one primitive");
}

}  // namespace engine
