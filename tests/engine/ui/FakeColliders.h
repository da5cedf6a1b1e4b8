/*
 * Answers pointer raycasts from a list of rectangles instead of real geometry. Tests add entries,
 * change them in place through the returned references, and the next raycast sees the change
 * because nothing is cached.
 */
#pragma once

// A 3-D raycaster for tests: objects "seen" at screen rectangles and depths, each with a collider
// that can be switched off.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/IPointerRaycaster3D.h"

namespace engine::testing {

class FakeColliders final : public IPointerRaycaster3D {
public:
    struct Collider {
        Ref<GameObject> object;
        Rect screenRect;
        // Smaller is nearer; it decides between overlapping rectangles.
        float distance = 1.0f;
        bool enabled = true;
    };

    // The reference holds until the next Add, which may reallocate the vector; Of looks the entry
    // up afresh.
    Collider& Add(GameObject& object, Rect screenRect, float distance) {
        colliders.push_back({object, screenRect, distance});
        return colliders.back();
    }
    // The object must have been added, because the search result is dereferenced unchecked.
    Collider& Of(const GameObject& object) {
        return *std::find_if(colliders.begin(), colliders.end(),
                             [&](const Collider& collider) { return collider.object == &object; });
    }

    std::optional<PointerHit> Raycast(Vector2 screenPoint) const override {
        std::optional<PointerHit> nearest;
        for (const Collider& collider : colliders) {
            if (!collider.enabled || !collider.object || !collider.screenRect.Contains(screenPoint)) continue;
            // On equal distances the entry added first stays.
            if (nearest && nearest->distance <= collider.distance) continue;
            nearest = PointerHit{collider.object.Get(),
                                 false,
                                 {screenPoint.x, screenPoint.y, collider.distance},
                                 collider.distance};
        }
        return nearest;
    }

private:
    std::vector<Collider> colliders;
};

}  // namespace engine::testing
