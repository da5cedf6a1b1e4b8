#pragma once

// A drawn texture that something else renders, such as the target texture of a camera (a 3-D preview
// inside a window), tinted by the colour; the viewer draws the texture's latest picture. Without a
// texture it is a plain quad of its colour. It takes the pointer by default.

#include <memory>
#include <utility>

#include "engine/fields/FieldTable.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

class RawImage final : public Graphic {
public:
    RawImage() : Graphic(true) {}

    // Shared with whatever draws into it; null for none.
    const std::shared_ptr<RenderTexture>& Texture() const { return texture; }
    void SetTexture(std::shared_ptr<RenderTexture> value) { texture = std::move(value); }

    // The texture is an asset reference, so content describes it beside its library.
    static void DescribeFields(FieldTable<RawImage>& table) {
        table.Property("color", &Graphic::GetColor, &Graphic::SetColor)
            .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
    }

private:
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
