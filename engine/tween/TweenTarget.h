#pragma once

// What a tween acts on: an identity that KillByTarget matches and, optionally, a life to watch
// (a std::weak_ptr or an engine object). A tween whose target died is killed before it touches
// the target again, and runs none of its callbacks.

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class TweenTarget {
public:
    TweenTarget() = default;
    // Identity only: the caller kills the tween before the target goes away.
    TweenTarget(const void* key) : key(key) {}
    TweenTarget(const void* key, std::weak_ptr<const void> life)
        : key(key), life(std::move(life)), watch(Watch::WeakPointer) {}
    // key is often a part of the object (its transform) that dies with it.
    TweenTarget(const void* key, const Object& lifeOwner)
        : key(key), object(&lifeOwner), watch(Watch::Object) {}
    // A component or game object: the key is its own address, as KillByTarget(&component) gives it.
    template <class T>
    requires std::derived_from<T, Object> TweenTarget(const T& owner)
        : TweenTarget(static_cast<const void*>(&owner), owner) {}
    template <class T>
    TweenTarget(const std::shared_ptr<T>& owner)
        : TweenTarget(owner.get(), std::weak_ptr<const void>(owner)) {}
    template <class T>
    requires std::convertible_to<T*, const Object*> TweenTarget(const Ref<T>& handle)
        : key(handle.Get()), object(handle), watch(Watch::Object) {}

    const void* Key() const { return key; }
    // Whether the target has a life of its own to watch (else its tween may end with its maker).
    bool WatchesLife() const { return watch != Watch::Nothing; }
    // The engine object whose life it watches, while that lives; else null.
    const Object* WatchedObject() const { return watch == Watch::Object ? object.Get() : nullptr; }
    bool IsAlive() const {
        switch (watch) {
            case Watch::Nothing:
                return true;
            case Watch::WeakPointer:
                return !life.expired();
            case Watch::Object:
                return static_cast<bool>(object);
        }
        return true;
    }

private:
    enum class Watch { Nothing, WeakPointer, Object };

    const void* key = nullptr;
    std::weak_ptr<const void> life;
    Ref<const Object> object;
    Watch watch = Watch::Nothing;
};

}  // namespace engine
