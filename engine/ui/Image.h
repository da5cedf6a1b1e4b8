#pragma once

// A drawn picture: a sprite tinted by the colour, filled to a fraction (gauges draw a part of it).
// It takes the pointer by default.

#include <utility>

#include "engine/fields/FieldTableFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Image final : public Graphic {
public:
    // The graphic's fields and "fillAmount"; the sprite is an asset field, which content adds where the
    // sprite library lives.
    static void DescribeFields(FieldTable<Image>& table);

    Image() : Graphic(true) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    // 0..1 of the picture drawn; clamped.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    // Sizes the rectangle to the sprite's pixels, keeping its anchors; nothing without a sprite.
    void SetNativeSize();

private:
    Sprite sprite;
    float fillAmount = 1.0f;
};

}  // namespace engine
