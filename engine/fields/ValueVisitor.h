#pragma once

// The kinds of value a content field can hold, as one visitor: the JSON reader, the writer and the
// inspector each implement it once, and every field table reaches them through it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/ContentEvent.h"
#include "engine/fields/AssetKind.h"
#include "engine/fields/TemplateHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class ValueVisitor;

// An enumeration value seen through its name table.
class EnumAccess {
public:
    virtual ~EnumAccess() = default;
    virtual std::size_t NameCount() const = 0;
    virtual std::string_view NameAt(std::size_t index) const = 0;
    // The index of the current value's name; none when the value has no name.
    virtual std::optional<std::size_t> CurrentIndex() const = 0;
    virtual std::int64_t CurrentNumber() const = 0;
    virtual void SetIndex(std::size_t index) = 0;
};

// A list whose elements are values of one kind.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual std::size_t Size() const = 0;
    // Replaces the list with count fresh (default) elements.
    virtual void Reset(std::size_t count) = 0;
    virtual void VisitElement(std::size_t index, ValueVisitor& visitor) = 0;
};

// A record with named fields in its table's order.
class RecordAccess {
public:
    virtual ~RecordAccess() = default;
    virtual std::size_t FieldCount() const = 0;
    virtual std::string_view FieldName(std::size_t index) const = 0;
    virtual void VisitField(std::size_t index, ValueVisitor& visitor) = 0;
};

// A field pointing at a game object or a component (Ref<T>, T*), as an object or component of its file.
class ReferenceAccess {
public:
    virtual ~ReferenceAccess() = default;
    // What the field points at, for messages: "BoxCollider", "game object", "transform".
    virtual std::string TargetKind() const = 0;
    // The game object or component it points at (a transform as its game object); null when none.
    virtual Object* Current() const = 0;
    // Points the field at target (null clears it). When the target does not fit, the field stays as it
    // was and the problem comes back, e.g. "is a SphereCollider, expected a BoxCollider".
    virtual std::string Assign(Object* target) = 0;
};

// A field naming an asset: a file by content path, resolved to the asset it holds, or a sound by name.
class AssetAccess {
public:
    virtual ~AssetAccess() = default;
    virtual AssetKind Kind() const = 0;
    // A pointer to the class of asset the field holds (Material*, a data asset's record type*), as the
    // class itself may be incomplete where the field is visited; void for a sound's name.
    virtual std::type_index AssetType() const = 0;
    virtual const std::string& Path() const = 0;
    // `asset` must be of AssetType(); null for "none" (an empty path) and for a sound.
    virtual void Assign(std::string path, std::shared_ptr<void> asset) = 0;
};

class ValueVisitor {
public:
    virtual ~ValueVisitor() = default;
    // False for visitors that only look (the writer), so accessor-backed fields skip their setters.
    virtual bool StoresValues() const = 0;
    // True once a reading visitor found a problem in what it visited, so a half-read value is not
    // handed to a property's setter.
    virtual bool ReportedProblems() const { return false; }
    virtual void VisitBool(bool& value) = 0;
    virtual void VisitInt(int& value) = 0;
    virtual void VisitFloat(float& value) = 0;
    virtual void VisitString(std::string& value) = 0;
    virtual void VisitVector2(Vector2& value) = 0;
    virtual void VisitVector2Int(Vector2Int& value) = 0;
    virtual void VisitVector3(Vector3& value) = 0;
    virtual void VisitColor(Color& value) = 0;
    virtual void VisitCurve(AnimationCurve& value) = 0;
    // The bits of the 32 layers.
    virtual void VisitLayerMask(std::uint32_t& bits) = 0;
    virtual void VisitAsset(AssetAccess& asset) = 0;
    virtual void VisitEnum(EnumAccess& value) = 0;
    virtual void VisitList(ListAccess& list) = 0;
    virtual void VisitRecord(RecordAccess& record) = 0;
    virtual void VisitReference(ReferenceAccess& reference) = 0;
    virtual void VisitEvent(ContentEvent& event) = 0;
};

}  // namespace engine
