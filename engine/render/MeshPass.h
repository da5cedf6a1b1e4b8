#pragma once

// Draws primitives into the bound target: Lambert shading from one sun plus ambient, emission added,
// opaque surfaces first, then see-through ones from the farthest in. It owns the shader and the
// primitive meshes, and needs its context to be current.

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneLight.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class MeshPass {
public:
    MeshPass();

    void Draw(const std::vector<DrawItem>& items, const Matrix4x4& viewProjection, Vector3 cameraPosition,
              const SceneLight& light) const;

private:
    struct Locations {
        int model;
        int viewProjection;
        int normalMatrix;
        int albedo;
        int emission;
        int toLight;
        int lightColor;
        int ambient;
    };

    void DrawItemNow(const DrawItem& item) const;

    ShaderProgram program;
    Locations locations;
    // By PrimitiveShape, models excepted.
    std::array<std::unique_ptr<GpuMesh>, 5> meshes;
};

}  // namespace engine
