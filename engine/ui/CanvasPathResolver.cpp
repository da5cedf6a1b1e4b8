/*
 * Lays everything out before searching, so the point matches the current layout. A canvas without
 * the path, or whose match has no RectTransform, is passed over for the next one; no match at all
 * gives nullopt.
 */
#include "engine/ui/CanvasPathResolver.h"

#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> CanvasPathResolver::ScreenPointOf(std::string_view path) const {
    LayoutGroup::LayOutAll(services);
    for (const Canvas* canvas : services.FindObjectsOfType<Canvas>(true)) {
        const Transform* found = canvas->GetTransform().Find(path);
        if (!found) continue;
        if (const auto* rect = found->GetGameObject().GetComponent<RectTransform>())
            return rect->WorldCenter();
    }
    return std::nullopt;
}

}  // namespace engine
