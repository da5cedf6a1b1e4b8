#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

std::vector<Graphic*> UIRaycaster::GraphicsInDrawOrder() const {
    struct Entry {
        Graphic* graphic;
        int sortOrder;
    };
    std::vector<Entry> entries;
    for (Graphic* graphic : services.FindObjectsOfType<Graphic>()) {
        // The root canvas decides the order, as nested canvases draw with their root.
        Canvas* root = nullptr;
        bool canvasesEnabled = true;
        for (GameObject* node = &graphic->GetGameObject(); node; node = node->Parent()) {
            if (Canvas* canvas = node->GetComponent<Canvas>()) {
                root = canvas;
                canvasesEnabled = canvasesEnabled && canvas->Enabled();
            }
        }
        if (root && canvasesEnabled) entries.push_back({graphic, root->SortOrder()});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.sortOrder < b.sortOrder; });
    std::vector<Graphic*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back(entry.graphic);
    return ordered;
}

Graphic* UIRaycaster::TopmostAt(Vector2 screenPoint) const {
    // Children a layout group has not placed yet must be hit where they will be drawn.
    LayoutGroup::LayOutAll(services);
    const std::vector<Graphic*> ordered = GraphicsInDrawOrder();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        if ((*it)->TakesPointerAt(screenPoint)) return *it;
    }
    return nullptr;
}

}  // namespace engine
