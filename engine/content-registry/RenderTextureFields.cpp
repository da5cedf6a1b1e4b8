#include "engine/content-registry/RenderTextureFields.h"

#include <memory>
#include <stdexcept>

#include "engine/content-registry/RenderTextureLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

namespace {

RenderTextureRef PathOf(const Services& services, const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return {};
    const auto* library = services.Find<RenderTextureLibrary>();
    return {library != nullptr ? library->PathOf(*texture) : texture->Name()};
}

// A world without a library (a tool, a bare test) cannot read files; it gets a one-pixel texture named
// by the path, so the field still reads back what it was given.
std::shared_ptr<RenderTexture> Resolve(Services& services, const RenderTextureRef& path, const char* field) {
    if (!path.IsSet()) return nullptr;
    auto* library = services.Find<RenderTextureLibrary>();
    if (library == nullptr) {
        Log::Warning(std::string(field) + ": no render texture library in this world; \"" + path.path +
                     "\" is not loaded");
        return std::make_shared<RenderTexture>(path.path, 1, 1);
    }
    AssetLookup<RenderTexture> found = library->Find(path.path);
    if (!found.problem.empty()) throw std::invalid_argument(found.problem);
    return std::move(found.asset);
}

}  // namespace

RenderTextureRef TargetTexturePathOf(const Camera& camera) {
    return PathOf(camera.GetServices(), camera.TargetTexture());
}

void SetTargetTexturePath(Camera& camera, const RenderTextureRef& path) {
    camera.SetTargetTexture(Resolve(camera.GetServices(), path, "Camera.targetTexture"));
}

RenderTextureRef TexturePathOf(const RawImage& image) {
    return PathOf(image.GetServices(), image.Texture());
}

void SetTexturePath(RawImage& image, const RenderTextureRef& path) {
    image.SetTexture(Resolve(image.GetServices(), path, "RawImage.texture"));
}

void DescribeRawImageTexture(FieldTable<RawImage>& table) {
    table.Property("texture", &TexturePathOf, &SetTexturePath);
}

void DescribeCameraTexture(FieldTable<Camera>& table) {
    table.Property("targetTexture", &TargetTexturePathOf, &SetTargetTexturePath);
}

}  // namespace engine
