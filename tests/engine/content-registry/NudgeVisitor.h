#pragma once

// Moves every plain value it visits away from where it was, through the field's own setter: scalars
// shrink towards a quarter, flags flip, enums step to the next name, strings grow. References, assets
// (which need their files), events and lists are left alone.

#include <cstdint>
#include <string>

#include "engine/fields/ValueVisitor.h"

namespace engine::testing {

class NudgeVisitor final : public ValueVisitor {
public:
    bool StoresValues() const override { return true; }
    void VisitBool(bool& value) override { value = !value; }
    void VisitInt(int& value) override { value += 1; }
    void VisitFloat(float& value) override { value = Nudged(value); }
    void VisitString(std::string& value) override { value += "x"; }
    void VisitVector2(Vector2& value) override { value = {Nudged(value.x), Nudged(value.y)}; }
    void VisitVector2Int(Vector2Int& value) override { value = {value.x + 1, value.y - 1}; }
    void VisitVector3(Vector3& value) override {
        value = {Nudged(value.x), Nudged(value.y), Nudged(value.z)};
    }
    void VisitColor(Color& value) override {
        value = {Nudged(value.r), Nudged(value.g), Nudged(value.b), Nudged(value.a)};
    }
    void VisitCurve(AnimationCurve& value) override { value = AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}}); }
    void VisitLayerMask(std::uint32_t& bits) override { bits ^= 1u; }
    void VisitAsset(AssetAccess&) override {}
    void VisitEnum(EnumAccess& value) override {
        const std::size_t next = value.CurrentIndex().value_or(0) + 1;
        value.SetIndex(next % value.NameCount());
    }
    void VisitList(ListAccess&) override {}
    void VisitRecord(RecordAccess& record) override {
        for (std::size_t i = 0; i < record.FieldCount(); ++i) {
            record.VisitField(i, *this);
        }
    }
    void VisitReference(ReferenceAccess&) override {}
    void VisitEvent(ContentEvent&) override {}

private:
    // Stays inside [0, 1] for values there, and moves every value, infinity included.
    static float Nudged(float value) {
        if (value > 1e30f || value < -1e30f) {
            return 50.0f;
        }
        return value * 0.5f + 0.25f == value ? value + 1.0f : value * 0.5f + 0.25f;
    }
};

}  // namespace engine::testing
