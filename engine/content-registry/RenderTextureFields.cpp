/*
 * Connects the texture fields of cameras and raw images to render texture files. Both getters go
 * through HandleOf and both setters through TextureOf, so the two fields treat missing, unloaded
 * and empty textures alike.
 */
#include "engine/content-registry/RenderTextureFields.h"

#include <memory>
#include <stdexcept>

#include "engine/content-registry/RenderTextureLibrary.h"
#include "engine/core/Services.h"

namespace engine {

namespace {

RenderTextureHandle HandleOf(const Services& services, const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return {};
    const auto* library = services.Find<RenderTextureLibrary>();
    // The texture's name stands in only when the services hold no library. RenderTextureLibrary
    // names a texture by its key, so for a loaded one the name still identifies the file.
    return {library != nullptr ? library->PathOf(*texture) : texture->Name(), texture};
}

std::shared_ptr<RenderTexture> TextureOf(const RenderTextureHandle& handle) {
    // A path without a loaded texture is an error, but an unset handle with no path passes
    // through, which lets content leave the field empty.
    if (!handle.IsSet() && !handle.path.empty()) {
        throw std::invalid_argument("the render texture \"" + handle.path + "\" is not loaded");
    }
    return handle.asset;
}

}  // namespace

RenderTextureHandle TargetTexturePathOf(const Camera& camera) {
    return HandleOf(camera.GetServices(), camera.TargetTexture());
}

void SetTargetTexturePath(Camera& camera, const RenderTextureHandle& texture) {
    camera.SetTargetTexture(TextureOf(texture));
}

RenderTextureHandle TexturePathOf(const RawImage& image) {
    return HandleOf(image.GetServices(), image.Texture());
}

void SetTexturePath(RawImage& image, const RenderTextureHandle& texture) {
    image.SetTexture(TextureOf(texture));
}

void DescribeRawImageTexture(FieldTable<RawImage>& table) {
    table.Property("texture", &TexturePathOf, &SetTexturePath);
}

void DescribeCameraTexture(FieldTable<Camera>& table) {
    table.Property("targetTexture", &TargetTexturePathOf, &SetTargetTexturePath);
}

}  // namespace engine
