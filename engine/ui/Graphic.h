#pragma once

// The base of every UI element that is drawn: a colour, and whether it takes the pointer (a raycast
// target). It needs a RectTransform on its object. Elements draw and take the pointer in hierarchy
// order, later ones on top.

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    // The fields every graphic is authored with; an image's or a text's table starts with them.
    static void DescribeFields(FieldTable<Graphic>& table);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // The colour's alpha alone.
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // A graphic without a RectTransform beside it is an error naming the object.
    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;
    // Colour alpha times the canvas groups' alpha: how opaque a renderer draws it.
    float EffectiveAlpha() const;

    // Enabled, on an active object, a raycast target, the point inside its rectangle, and every
    // canvas group above it blocking raycasts.
    bool TakesPointerAt(Vector2 screenPoint) const;

protected:
    explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}

private:
    Color color = Color::white;
    bool raycastTarget;
};

}  // namespace engine
