/*
 * Keeps the fill fraction within 0 to 1 for code and field table alike, as both set it through
 * SetFillAmount, and sizes the rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float value) {
    fillAmount = Mathf::Clamp01(value);
}

void Image::SetNativeSize() {
    if (sprite.IsNone()) return;
    GetRectTransform().SetSize(sprite.size);
}

void Image::DescribeFields(FieldTable<Image>& table) {
    table.Inherit<Graphic>().Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

}  // namespace engine
