#include "engine/ui/Image.h"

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

}  // namespace engine
