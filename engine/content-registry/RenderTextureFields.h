#pragma once

// The content fields that name a render texture file, resolved through the world's
// RenderTextureLibrary: a camera's "targetTexture" and a raw image's "texture".

#include "engine/camera/Camera.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/RawImage.h"

namespace engine {

// Empty without a texture; the texture's name for one no library loaded.
RenderTextureHandle TargetTexturePathOf(const Camera& camera);
// Throws std::invalid_argument for a path that cannot be used, ContentError for a faulty file.
void SetTargetTexturePath(Camera& camera, const RenderTextureHandle& path);

RenderTextureHandle TexturePathOf(const RawImage& image);
void SetTexturePath(RawImage& image, const RenderTextureHandle& path);

// The texture fields, added after the classes' own fields.
void DescribeRawImageTexture(FieldTable<RawImage>& table);
void DescribeCameraTexture(FieldTable<Camera>& table);

}  // namespace engine
